#pragma once
// The folders of the clone the program was built from: its source tree (the database scripts in db/,
// the tests' fixtures) and its build folder. They stand in one small source the build writes, so that no
// other object names them: every other object is then the same in every clone, and the compiler cache
// serves a new clone all of them.
const char *PastaFonteDoProjeto();
const char *PastaBuildDoProjeto();
