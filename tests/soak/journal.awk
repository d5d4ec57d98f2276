# Turns the stations' journals into rows of soak_journal. A line that a killed station left unfinished is passed over.
BEGIN { FS = "\t"; quote = sprintf("%c", 39) }
NF == 6 {
    row = "("
    for (i = 1; i <= 6; i++) {
        gsub(/\\/, "/", $i)
        gsub(quote, quote quote, $i)
        row = row (i > 1 ? "," : "") quote $i quote
    }
    printf "%s%s)", (n % 500 ? "," : (n ? ";\n" : "") "insert into soak_journal values "), row
    n++
}
END { if (n) print ";" }
