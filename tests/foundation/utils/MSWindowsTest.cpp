/*
 * Checks how the list of installed programs is gathered from a settings file and from the
 * directories in PATH. Each test builds its own temporary directory and points two environment
 * variables at it before making the call. Guards created first restore both variables at the end,
 * so later tests see the real environment.
 */
#include "foundation/utils/MSWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct EnvGuardMSWindows {
    QByteArray name, old;
    bool had;
    explicit EnvGuardMSWindows(const char *n) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {}
    ~EnvGuardMSWindows() { had ? qputenv(name, old) : qunsetenv(name); }
};

void writeFile(const QString &path, const QByteArray &bytes, bool executable) {
    QFile f(path);
    // ASSERT_TRUE leaves only this function, which must return void for it to compile; the calling
    // test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}
} // namespace

TEST(TMSWindows, ListsTheSettingsFileThenThePath) {
    EnvGuardMSWindows iniGuard("ZUVGO_PROGRAMS_INI"), pathGuard("PATH");
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    writeFile(dir.filePath("programas.ini"),
              "[OpenSSL-Win64]\r\nDisplayName=OpenSSL 3.0.13 (64-bit)\r\nInstallLocation=C:\\OpenSSL\\\r\n"
              "[SemNome]\r\nInstallLocation=/opt/x\r\n",
              false);
    // Only this file has the execute permission, so leia.txt beside it must not be listed.
    writeFile(bin + "/openssl", "#!/bin/sh\n", true);
    writeFile(bin + "/leia.txt", "texto", false);
    qputenv("ZUVGO_PROGRAMS_INI", dir.filePath("programas.ini").toLocal8Bit());
    // The directory appears twice and is followed by one that does not exist: openssl must still
    // be listed once, and the missing directory must cause no error.
    qputenv("PATH", (bin + ":" + bin + ":" + dir.filePath("nao_existe")).toLocal8Bit());

    // The old entry shows that the call replaces the list's content instead of adding to it.
    QList<TMSProgramReg> list{{"velho", "/velho"}};
    TMSWindows::GetAllPrograms(list);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].FDisplayName, "OpenSSL 3.0.13 (64-bit)");
    // The backslash at the end of the line is kept as plain text, not taken as an escape or a line
    // continuation.
    EXPECT_EQ(list[0].FInstallLocation, "C:\\OpenSSL\\");
    EXPECT_EQ(list[1].FDisplayName, "SemNome"); // no DisplayName: the section's name
    EXPECT_EQ(list[1].FInstallLocation, "/opt/x");
    EXPECT_EQ(list[2].FDisplayName, "openssl");
    EXPECT_EQ(list[2].FInstallLocation, QDir(bin).absolutePath());
}

TEST(TMSWindows, MissingSettingsFileAndEmptyPathGiveNothing) {
    EnvGuardMSWindows iniGuard("ZUVGO_PROGRAMS_INI"), pathGuard("PATH");
    QTemporaryDir dir;
    qputenv("ZUVGO_PROGRAMS_INI", dir.filePath("nao_existe.ini").toLocal8Bit());
    qputenv("PATH", "");
    QList<TMSProgramReg> list;
    TMSWindows::GetAllPrograms(list);
    EXPECT_TRUE(list.isEmpty());
}
