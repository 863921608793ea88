// A lower header.
