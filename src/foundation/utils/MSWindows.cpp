/*
 * Lists programs from a settings file and then from the PATH folders. Both sources go through one
 * helper that drops nameless and repeated entries, so the settings file's entries come first and
 * keep their place.
 */
#include "foundation/utils/MSWindows.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

QString TMSWindows::ProgramsIniPath() {
    const QString env = qEnvironmentVariable("ZUVGO_PROGRAMS_INI");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("programas.ini"));
}

void TMSWindows::GetAllPrograms(QList<TMSProgramReg> &ListPrograms) {
    ListPrograms.clear();
    QSet<QString> seen;
    auto add = [&](const QString &name, const QString &location) {
        // The null character keeps pairs apart that would join to the same text, such as "ab" +
        // "c" and "a" + "bc".
        const QString id = name + QChar(0) + location;
        if (name.isEmpty() || seen.contains(id))
            return;
        seen.insert(id);
        ListPrograms.append({name, location});
    };

    TIniFile ini(ProgramsIniPath());
    // A section without DisplayName is listed under its own name.
    for (const QString &section : ini.ReadSections())
        add(ini.ReadString(section, QStringLiteral("DisplayName"), section),
            ini.ReadString(section, QStringLiteral("InstallLocation"), QString()));

    const QStringList dirs = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &d : dirs) {
        QDir dir(d);
        if (!dir.exists())
            continue;
        // Sorted by name within each folder, with folders in PATH order. The same file name in two
        // folders gives two entries, because the location differs.
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
        for (const QFileInfo &fi : files)
            add(fi.fileName(), dir.absolutePath());
    }
}
