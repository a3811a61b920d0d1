#pragma once
// Installed-programs lookup. There is no registry here: the list comes from a settings file
// `programas.ini` (one section per program with DisplayName and InstallLocation; its path from
// the environment variable ZUVGO_PROGRAMS_INI, else next to the program) followed by the
// executables found on PATH (display name: the file name; location: its folder).
#include <QList>
#include <QString>

struct TMSProgramReg {
    QString FDisplayName;
    QString FInstallLocation;
};

class TMSWindows {
public:
    TMSWindows() = delete;
    // Replaces the list's contents; a program found twice (same name and folder) is listed once.
    static void GetAllPrograms(QList<TMSProgramReg> &ListPrograms);
    // Where programas.ini is looked for.
    static QString ProgramsIniPath();
};
