/*
 * Checks reading and editing of INI settings against the exact bytes on disk, because an edit may
 * change its own line and nothing else. The tests put raw bytes in a temporary directory, work
 * through TIniFile and then compare both the values and the whole file. Writes reach the disk at
 * once, so a second object or a direct read sees them without a flush. A write that cannot be
 * completed or represented raises EIniFileException and leaves the previous content in place. Text
 * is Windows-1252 unless a byte-order mark says otherwise.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <tuple>

namespace {
class IniFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the tests share no files, and the
    // directory is removed with the object.
    QTemporaryDir dir;
    QString path() const { return dir.filePath("teste.ini"); }
    // Opened without text mode, so the "\r\n" and accent bytes land exactly as given. The file is
    // closed when the helper returns, before a TIniFile touches it.
    void writeRaw(const QByteArray &bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as an empty array, which makes a comparison with real
    // content fail.
    QByteArray readRaw() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Nome carries ã as the Windows-1252 byte E3, while the accents of the first comment line are
// UTF-8 bytes from this source. There is no byte-order mark, so a rewrite has to carry both
// through unchanged. The blanks around '=' and after localhost are there for the same reason.
const QByteArray kSample = "; configuração do sistema\r\n"
                           "[QUVA]\r\n"
                           "Servidor = localhost \r\n"
                           "Porta=3050\r\n"
                           "Nome=\"  Jo\xe3o  \"\r\n"
                           "\r\n"
                           "# outra nota\r\n"
                           "[Geral]\r\n"
                           "Ativo=1\r\n"
                           "Taxa=1,5\r\n"
                           "Hex=$1F\r\n";

TEST_F(IniFileTest, ReadsCaseInsensitivelyTrimmedAnsiValues) {
    writeRaw(kSample);
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadString("quva", "SERVIDOR", "x"), "localhost");
    EXPECT_EQ(ini.ReadString("QUVA", "nome", "x"), QString::fromUtf8("  João  ")); // quotes keep blanks
    EXPECT_EQ(ini.ReadString("QUVA", "falta", "padrão"), QString::fromUtf8("padrão"));
    EXPECT_EQ(ini.ReadString("nada", "Porta", "d"), "d");
    EXPECT_EQ(ini.ReadInteger("QUVA", "Porta", 0), 3050);
    // "localhost" is no number, so the default comes back instead of an error.
    EXPECT_EQ(ini.ReadInteger("QUVA", "Servidor", -1), -1);
    // '$' marks hexadecimal: $1F is 16 + 15 = 31.
    EXPECT_EQ(ini.ReadInteger("Geral", "Hex", 0), 31);
    EXPECT_TRUE(ini.ReadBool("Geral", "Ativo", false));
    EXPECT_TRUE(ini.ReadBool("Geral", "Falta", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Geral", "Taxa", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Geral", "Falta", 2.5), 2.5);
    EXPECT_TRUE(ini.SectionExists("geral"));
    EXPECT_FALSE(ini.SectionExists("outra"));
    EXPECT_TRUE(ini.ValueExists("GERAL", "taxa"));
    EXPECT_FALSE(ini.ValueExists("GERAL", "Porta"));
    // Searches ignore case, but listings give the names as spelled in the file and in file order.
    EXPECT_EQ(ini.ReadSections(), QStringList({"QUVA", "Geral"}));
    EXPECT_EQ(ini.ReadSection("quva"), QStringList({"Servidor", "Porta", "Nome"}));
    EXPECT_EQ(ini.ReadSectionValues("Geral"), QStringList({"Ativo=1", "Taxa=1,5", "Hex=$1F"}));
}

TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
    TIniFile ini(dir.filePath("nao_existe.ini"));
    EXPECT_EQ(ini.ReadString("A", "B", "def"), "def");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_TRUE(ini.ReadSection("A").isEmpty());
    // Deleting from a file that does not exist does nothing, and in particular must not create it,
    // which the last check confirms.
    ini.DeleteKey("A", "B");
    ini.EraseSection("A");
    EXPECT_FALSE(QFile::exists(ini.FileName()));
}

TEST_F(IniFileTest, WritesKeepEverythingElseAndUseCrLf) {
    writeRaw(kSample);
    TIniFile ini(path());
    // Only the text after '=' changes: the line keeps its own spelling "Porta", and no second key
    // or section appears for the other case.
    ini.WriteString("quva", "PORTA", "3051");     // existing key, other case
    // The new line goes after Nome and before the blank line, so the blank and the note stay in
    // front of [Geral].
    ini.WriteString("QUVA", "Usuario", "SYSDBA"); // new key: after the section's last line
    ini.WriteBool("Geral", "Ativo", false);
    ini.WriteInteger("Nova", "Ano", 2026); // new section at the end
    ini.WriteString("Nova", "Cidade", QString::fromUtf8("São Paulo"));
    const QByteArray expected = "; configuração do sistema\r\n"
                                "[QUVA]\r\n"
                                "Servidor = localhost \r\n"
                                "Porta=3051\r\n"
                                "Nome=\"  Jo\xe3o  \"\r\n"
                                "Usuario=SYSDBA\r\n"
                                "\r\n"
                                "# outra nota\r\n"
                                "[Geral]\r\n"
                                "Ativo=0\r\n"
                                "Taxa=1,5\r\n"
                                "Hex=$1F\r\n"
                                "[Nova]\r\n"
                                "Ano=2026\r\n"
                                "Cidade=S\xe3o Paulo\r\n";
    // Comparing the whole file shows that untouched lines are not tidied: "Servidor = localhost "
    // keeps its inner and trailing blanks.
    EXPECT_EQ(readRaw(), expected);
    // Another object on the same file sees the writes at once.
    TIniFile other(path());
    EXPECT_EQ(other.ReadInteger("NOVA", "ano", 0), 2026);
    EXPECT_FALSE(other.ReadBool("geral", "ativo", true));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
    writeRaw(kSample);
    TIniFile ini(path());
    ini.DeleteKey("QUVA", "porta");
    // A key that is not there is passed over without an error.
    ini.DeleteKey("QUVA", "naoexiste");
    // Erasing takes the header and the lines below it. The note above [Geral] belongs to the
    // preceding section's lines and so remains.
    ini.EraseSection("geral");
    const QByteArray expected = "; configuração do sistema\r\n"
                                "[QUVA]\r\n"
                                "Servidor = localhost \r\n"
                                "Nome=\"  Jo\xe3o  \"\r\n"
                                "\r\n"
                                "# outra nota\r\n";
    EXPECT_EQ(readRaw(), expected);
    EXPECT_FALSE(ini.SectionExists("Geral"));
    // The bytes were already right before this call; UpdateFile has nothing left to write and must
    // not alter them.
    ini.UpdateFile();
    EXPECT_EQ(readRaw(), expected);
}

TEST_F(IniFileTest, WriteToAnUnwritablePlaceRaisesAPortugueseError) {
    // The parent folder does not exist. The write must not create it, and the message has to name
    // the full path.
    TIniFile ini(dir.filePath("pasta_inexistente/x.ini"));
    try {
        ini.WriteString("A", "B", "C");
        FAIL() << "no error";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível gravar em ") + ini.FileName());
    }
}

// A disk that fills up while the file is rewritten (no file of the process may grow past 64 bytes
// meanwhile): the write raises and the settings stay as they were, never a cut file in their place.
TEST_F(IniFileTest, AWriteTheDiskCutsShortRaisesAndKeepsTheFile) {
    writeRaw(kSample);
    TIniFile ini(path());
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    // The default action of SIGXFSZ ends the process. With it ignored, a write past the limit
    // fails with an error that the code can report, so this has to come before the limit is
    // lowered.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft one
    // again afterwards. The sample passes 64 bytes in its fourth line, so no full copy of it can
    // be written.
    limite.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    // A flag is used instead of FAIL(), which would return at once and leave the limit and the
    // ignored signal in force for the tests that follow.
    bool recusou = false;
    try {
        ini.WriteString("Geral", "Nova", "1");
    } catch (const EIniFileException &e) {
        recusou = true;
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível gravar em ") + ini.FileName());
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(readRaw(), kSample);
    // Hidden files are listed too, so a half-written temporary file left beside the original would
    // be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"teste.ini"}));
}

// The break is tried in each part of an entry: "\r\n" in the value, a lone "\n" in the key and a
// lone "\r" in the section name.
TEST_F(IniFileTest, ALineBreakIsRefusedBeforeAnythingIsWritten) {
    writeRaw("[A]\r\nk=v\r\n[B]\r\nb=1\r\n");
    TIniFile ini(path());
    // the break would have started a section [B] of its own inside [A]
    for (const auto &[secao, chave, valor] :
         {std::tuple{"A", "k", "a\r\n[B]b"}, std::tuple{"A", "k\nx", "1"}, std::tuple{"A\r", "k", "1"}}) {
        try {
            ini.WriteString(secao, chave, valor);
            FAIL() << "accepted a line break";
        } catch (const EIniFileException &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("contém quebra de linha")))
                << e.Message().toStdString();
        }
    }
    EXPECT_EQ(readRaw(), QByteArray("[A]\r\nk=v\r\n[B]\r\nb=1\r\n"));
    EXPECT_EQ(ini.ReadString("B", "b", ""), "1");
}

// No file exists at first, so the first write creates it. The final bytes show the stored forms: 1
// for true, a decimal comma in 1234,5 and byte 80 for the euro sign.
TEST_F(IniFileTest, RoundTripsValuesOfEveryKind) {
    TIniFile ini(path());
    ini.WriteString("S", "Texto", QString::fromUtf8("Ação €"));
    ini.WriteInteger("S", "Inteiro", -42);
    ini.WriteBool("S", "Sim", true);
    ini.WriteFloat("S", "Real", 1234.5);
    EXPECT_EQ(ini.ReadString("s", "texto", ""), QString::fromUtf8("Ação €"));
    EXPECT_EQ(ini.ReadInteger("s", "inteiro", 0), -42);
    EXPECT_TRUE(ini.ReadBool("s", "sim", false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "real", 0), 1234.5);
    EXPECT_EQ(readRaw(),
              QByteArray("[S]\r\nTexto=A\xe7\xe3o \x80\r\nInteiro=-42\r\nSim=1\r\nReal=1234,5\r\n"));
}

// The suite's programs read these files as Windows-1252: a character it cannot hold would come back as
// '?', so the write is refused with a message and the file stays as it was; several keys written together
// go all or none.
TEST_F(IniFileTest, ACharacterTheCodePageCannotHoldIsToldAndNothingIsWritten) {
    writeRaw(kSample);
    TIniFile ini(path());
    // The letter d is written as \x64 because a hex escape takes in every hex digit that follows:
    // a plain d after \xb3 would become part of that escape.
    const QString pastaPolonesa = QString::fromUtf8("C:\\Dados\\\xc5\x81\xc3\xb3\x64\xc5\xba"); // Łódź
    // The second list starts with a valid Porta=3051, which must not be saved when the later entry
    // is refused. The third puts the problem in the key: Windows-1252 has the trademark sign but
    // not the check mark after it.
    for (const QList<TIniValor> &valores :
         {QList<TIniValor>{{"QUVA", "Dados", pastaPolonesa}},
          QList<TIniValor>{{"QUVA", "Porta", "3051"}, {"Nova", "Pasta", pastaPolonesa}},
          QList<TIniValor>{{"Geral", QString::fromUtf8("Chave\xe2\x84\xa2\xe2\x9c\x93"), "1"}}}) {
        try {
            ini.WriteValues(valores);
            FAIL() << "saved a character the file cannot hold";
        } catch (const EIniFileException &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("contém caracteres que o arquivo")))
                << e.Message().toStdString();
        }
    }
    try {
        // The euro sign fits the code page and the emoji does not, so the message must quote the
        // emoji. It takes two UTF-16 units and has to be reported whole.
        ini.WriteString("QUVA", "Dados", QString::fromUtf8("C:\\\xe2\x82\xac\xf0\x9f\x93\x81")); // € then a folder emoji
        FAIL() << "saved a character the file cannot hold";
    } catch (const EIniFileException &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("\xf0\x9f\x93\x81"))) << e.Message().toStdString();
    }
    EXPECT_EQ(readRaw(), kSample);
    // what the code page holds is written in it and reads back the same
    const QString acentuada = QString::fromUtf8("C:\\Presta\xc3\xa7\xc3\xa3o de Contas\\\xe2\x82\xac");
    // Two sections are changed by one call, the accepted counterpart of the lists refused above.
    ini.WriteValues({{"QUVA", "Dados", acentuada}, {"Geral", "Ativo", "0"}});
    EXPECT_EQ(ini.ReadString("quva", "dados", ""), acentuada);
    EXPECT_TRUE(readRaw().contains("Dados=C:\\Presta\xe7\xe3o de Contas\\\x80\r\n"));
    EXPECT_TRUE(readRaw().contains("Ativo=0\r\n"));
}

// A file an editor saved with a byte-order mark is read in its encoding, and a write keeps it (the mark
// too): its first section is found and its accented values read as they were typed.
TEST_F(IniFileTest, AFileWithAByteOrderMarkKeepsItsEncoding) {
    // If the three mark bytes were taken as text, the first line would not begin with '[' and QUVA
    // would not be found.
    writeRaw("\xef\xbb\xbf[QUVA]\r\nAno=2024\r\nDados=C:\\Presta\xc3\xa7\xc3\xa3o\r\n");
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadSections(), QStringList({"QUVA"}));
    EXPECT_EQ(ini.ReadInteger("QUVA", "Ano", 0), 2024);
    EXPECT_EQ(ini.ReadString("QUVA", "Dados", ""), QString::fromUtf8("C:\\Presta\xc3\xa7\xc3\xa3o"));
    // Ł is refused in a Windows-1252 file but accepted here, since UTF-8 can hold it.
    ini.WriteString("QUVA", "Cidade", QString::fromUtf8("S\xc3\xa3o Paulo \xc5\x81"));
    EXPECT_EQ(readRaw(), QByteArray("\xef\xbb\xbf[QUVA]\r\nAno=2024\r\nDados=C:\\Presta\xc3\xa7\xc3\xa3o\r\n"
                                    "Cidade=S\xc3\xa3o Paulo \xc5\x81\r\n"));

    // The same content rules in little-endian UTF-16. The length 22 is given because the zero
    // bytes would otherwise end the array early; it must be updated if the literal changes. The
    // object made earlier reads the replaced file, so it does not answer from old content.
    writeRaw(QByteArray("\xff\xfe[\0A\0]\0\r\0\n\0k\0=\0\xe7\0\r\0\n\0", 22));
    EXPECT_EQ(ini.ReadString("A", "k", ""), QString::fromUtf8("\xc3\xa7"));
    ini.WriteString("A", "k", "x");
    EXPECT_EQ(readRaw(), QByteArray("\xff\xfe[\0A\0]\0\r\0\n\0k\0=\0x\0\r\0\n\0", 22));
}

} // namespace
