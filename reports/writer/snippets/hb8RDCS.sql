-- The code snippets that the report writer offers beside the script. The build makes the database file beside the
-- programs from this text. A snippet's module is 0 for every program and 3 for Check-In.
create table tblCodeSnippets (
    id          integer primary key autoincrement,
    module      integer not null default 0,
    title       text not null default '',
    description text not null default '',
    code        text not null default ''
);

insert into tblCodeSnippets (module, title, description, code) values
(0, 'Age from a birth date',
'The age in whole years on the day the report is printed, or nothing when the birth date is missing.
Use it in a text: [AgeOf(<ProfileData."birth_dt">)]',
'// The age in whole years today; nothing when the birth date is missing.
function AgeOf(BirthDate: Variant): String;
begin
  if IsNull(BirthDate) or (VarToStr(BirthDate) = '''') then
    Result := ''''
  else
    Result := IntToStr(YearsBetween(BirthDate, Date));
end;
'),
(0, 'Shade every other row',
'Gives every other row of a list a light grey background.
Choose this procedure as the OnBeforePrint event of each text on the data band.',
'// Every other row gets a light grey background.
procedure ShadeEveryOtherRow(Sender: TComponent);
begin
  if <Line#> mod 2 = 0 then
    Sender.Fill.Color := RGB(240, 240, 240)
  else
    Sender.Fill.Color := clNone;
end;
'),
(0, 'Count the rows that qualify',
'Counts the rows of a data band that meet a condition, such as children with allergies.
Choose the procedure as the band''s OnBeforePrint event, and print the total in a footer: [QualifyingRows]',
'var
  QualifyingRows: Integer;

// Adds one for each row that meets the condition. Change the condition to the one you need.
procedure CountQualifyingRows(Sender: TComponent);
begin
  if Trim(VarToStr(<CheckedInData."allergies">)) <> '''' then
    Inc(QualifyingRows);
end;
'),
(0, 'Name as first and last',
'The preferred name, or else the first name, followed by the last name.
Use it in a text: [NameOf(<BadgeData."prefername">, <BadgeData."first_name">, <BadgeData."last_name">)]',
'// The preferred name, or else the first name, and the last name.
function NameOf(Preferred, First, Last: Variant): String;
begin
  Result := Trim(VarToStr(Preferred));
  if Result = '''' then
    Result := Trim(VarToStr(First));
  Result := Trim(Result + '' '' + Trim(VarToStr(Last)));
end;
'),
(3, 'Hide an empty allergy line',
'Hides the text that shows a child''s allergies when there are none, so that no empty caption is printed.
Choose the procedure as that text''s OnBeforePrint event.',
'// The allergy line is printed only when the child has allergies.
procedure HideEmptyAllergies(Sender: TComponent);
begin
  Sender.Visible := Trim(VarToStr(<BadgeData."Allergies">)) <> '''';
end;
'),
(3, 'Allergies in capitals',
'Shows the allergies in capital letters after a caption, so that they cannot be missed.
Use it in a text: [AllergyLine(<BadgeData."Allergies">)]',
'// "ALLERGIES: PEANUTS, DAIRY", or nothing when there are none.
function AllergyLine(Allergies: Variant): String;
begin
  Result := Trim(VarToStr(Allergies));
  if Result <> '''' then
    Result := ''ALLERGIES: '' + UpperCase(Result);
end;
');
