// A library that loads, and exports nothing.
