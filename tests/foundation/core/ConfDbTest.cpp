// Settings of the suite's INI file: connection parameters, folders, per-user copies.
#include "foundation/core/ConfDb.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/core/FornecedorSoftware.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and restores it afterwards.
class TEnv {
public:
    // The old value and whether the variable existed are both read before the body overwrites it.
    // The flag is needed because qgetenv gives an empty array for a missing variable as well as
    // for an empty one.
    TEnv(const char *name, const QString &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value.toUtf8());
    }
    // A variable that did not exist is removed again instead of being left behind empty. This runs
    // on an early return from the test too.
    ~TEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// Google Test builds a new fixture for each test, so each starts with an empty folder and no INI
// file.
class ConfDbTest : public ::testing::Test {
protected:
    QString Ini() const { return QDir(tmp.path()).filePath("quva.ini"); }
    // The TIniFile is a temporary that is gone when the call returns, so no writer object remains
    // when a test then creates a TConfDb. Writing the same key again replaces its value.
    void Escrever(const QString &sec, const QString &key, const QString &value) {
        TIniFile(Ini()).WriteString(sec, key, value);
    }
    QTemporaryDir tmp;
};

// The folders are written in three styles: Windows without a final backslash, Windows with one,
// and Unix. Each must give a path with a single separator of its own kind, so "C:\QUVA\ANTIGOS\"
// doesn't end up with two.
TEST_F(ConfDbTest, ReadsTheMainConnectionAndBuildsEachYearsDatabasePath) {
    Escrever("QUVA", "Ano", "2026");
    Escrever("QUVA", "Servidor", "srv-contab");
    Escrever("QUVA", "Porta", "3051");
    Escrever("QUVA", "Dados", "C:\\QUVA\\DADOS");
    Escrever("QUVA", "DadosAnterior", "C:\\QUVA\\ANTIGOS\\");
    Escrever("QUVA", "TabDef", "/srv/tabdef");
    Escrever("QUVA", "Senha", "s3gr3d0");
    Escrever("QUVA", "CharSet", "win1252");

    auto conf = TConfDb::Create(Ini(), "joao");
    EXPECT_EQ(conf->Ano(), 2026);
    EXPECT_EQ(conf->LoginUsuario(), "joao");
    // The year asked for is compared with Ano, here 2026: that year is looked for in Dados, and
    // 2025 in DadosAnterior. The year also goes into the file name, giving QUVA2026.FDB and
    // QUVA2025.FDB.
    auto atual = conf->GetConexaoQUVAAno(2026);
    EXPECT_EQ(atual->Servidor(), "srv-contab");
    EXPECT_EQ(atual->Porta(), 3051);
    EXPECT_EQ(atual->BaseDados(), "C:\\QUVA\\DADOS\\QUVA2026.FDB");
    EXPECT_EQ(atual->Usuario(), "SYSDBA"); // the default user
    EXPECT_EQ(atual->Senha(), "s3gr3d0");
    EXPECT_EQ(atual->CharSet(), TFirebirdCharSets::WIN1252);
    // Earlier exercises live in the previous exercises' folder.
    EXPECT_EQ(conf->GetConexaoQUVAAno(2025)->BaseDados(), "C:\\QUVA\\ANTIGOS\\QUVA2025.FDB");
    EXPECT_EQ(conf->GetConexaoPCASP()->BaseDados(), "/srv/tabdef/TCE_PCASP.FDB");
    EXPECT_EQ(conf->GetConexaoTabDef()->BaseDados(), "/srv/tabdef/TABDEF.FDB");

    TConnectionParams p;
    // Set before AplicarEm so that the check below can tell whether the call overwrites it.
    p.Backend = TDbBackend::QtSql;
    atual->AplicarEm(p);
    EXPECT_EQ(p.Server, "srv-contab");
    EXPECT_EQ(p.Port, 3051);
    EXPECT_EQ(p.CharSet, "WIN1252");
    EXPECT_EQ(p.Backend, TDbBackend::QtSql); // the back end is the connection's own choice
    // The description of the parameters must leave out the password, though AplicarEm has just
    // been given a connection that holds one.
    EXPECT_FALSE(p.Describe().contains("s3gr3d0"));
}

TEST_F(ConfDbTest, MissingSettingsGiveDefaultsOrAClearError) {
    Escrever("QUVA", "Ano", "2026");
    auto conf = TConfDb::Create(Ini());
    EXPECT_EQ(conf->Porta(), 3050);
    EXPECT_EQ(conf->Usuario(), "SYSDBA");
    EXPECT_EQ(conf->CharSet(), TFirebirdCharSets::WIN1252);
    EXPECT_FALSE(conf->TerminalService());
    // Without a payroll section the result is a null pointer and not an error, so callers have to
    // test for it.
    EXPECT_EQ(conf->GetConexaoTasmorIni(), nullptr);
    try {
        // Creating the object with no data folder succeeds; the error comes when a connection
        // needs the path, and its message names the missing key.
        conf->GetConexaoQUVAAno(2026);
        FAIL() << "no data folder must raise";
    } catch (const EConfDb &e) {
        EXPECT_TRUE(e.Message().contains("Dados")) << e.Message().toStdString();
    }
    // A file that does not exist reads as empty: year 0, no path.
    EXPECT_EQ(TConfDb::Create(QDir(tmp.path()).filePath("nao-existe.ini"))->Ano(), 0);
}

// A year or a port with letters is no year 0 nor port 3050 read in silence: the connection built from it
// says which key of the file is wrong; blanks around a number and an empty key are fine.
TEST_F(ConfDbTest, AYearOrAPortThatIsNotANumberIsToldWhenTheConnectionIsBuilt) {
    struct Caso {
        const char *secao, *chave, *valor;
    };
    // The values fail in different ways: a letter among the digits ("2O26" has the letter O), text
    // after the number ("3050/tcp"), a year of 0, and 70000, which is above the highest port,
    // 65535. The last row puts the fault in the payroll section.
    const Caso casos[] = {{"QUVA", "Ano", "2O26"},  {"QUVA", "Ano", "2026a"}, {"QUVA", "Ano", "0"},
                          {"QUVA", "Porta", "30S0"}, {"QUVA", "Porta", "3050/tcp"}, {"QUVA", "Porta", "70000"},
                          {"INTEGRACAO_Tasmor_7", "Porta", "3O55"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
        // Each case starts from a new file. Otherwise the bad year of one case would still be
        // there in the next and the error would name the wrong key.
        QFile::remove(Ini());
        Escrever("QUVA", "Ano", "2026");
        Escrever("QUVA", "Dados", "/srv/dados");
        Escrever("QUVA", "TabDef", "/srv/tabdef");
        Escrever("INTEGRACAO_Tasmor_7", "BaseDados", "/srv/folha/Tasmor.FDB");
        // Written last, over the good settings above, so that a single key is wrong in each case.
        Escrever(c.secao, c.chave, c.valor);
        auto conf = TConfDb::Create(Ini());
        try {
            // The fault shows up in the connection built from its own section, so the section
            // decides which one to ask for.
            if (QLatin1String(c.secao) == QLatin1String("QUVA"))
                conf->GetConexaoQUVA();
            else
                conf->GetConexaoTasmorIni();
            FAIL() << "a value that is not a number was taken";
        } catch (const EConfDb &e) {
            // The message must give the value as written, the key, the section and the file. Its
            // start alone is compared, so more text may follow. The four values go in by one arg
            // call, which keeps a percent sign inside one of them from being taken for a place
            // marker.
            const QString esperado = QString::fromUtf8("O valor \"%1\" da chave %2 da seção %3 do arquivo %4 não é "
                                                       "válido")
                                         .arg(c.valor, c.chave, c.secao, Ini());
            EXPECT_TRUE(e.Message().startsWith(esperado)) << e.Message().toStdString();
        }
    }
    // The opposite side of the rule: " 2026 " is read as 2026, and a Porta that is present but
    // empty gives the default 3050.
    QFile::remove(Ini());
    Escrever("QUVA", "Ano", " 2026 ");
    Escrever("QUVA", "Porta", "");
    Escrever("QUVA", "Dados", "/srv/dados");
    auto conf = TConfDb::Create(Ini());
    EXPECT_EQ(conf->Ano(), 2026);
    EXPECT_EQ(conf->GetConexaoQUVA()->Porta(), 3050);
}

// The suite writes its yes/no keys in more than one way; "S" is not taken as no.
TEST_F(ConfDbTest, TheTerminalServicesKeyReadsEveryYesAndNo) {
    // Upper and lower case, the full word and the single letter are tried, and an empty value
    // counts as no. A new TConfDb is created on each pass to read the value just written.
    for (const auto &[valor, sim] :
         {std::pair{"1", true}, std::pair{"S", true}, std::pair{"s", true}, std::pair{"Sim", true},
          std::pair{"True", true}, std::pair{"0", false}, std::pair{"N", false}, std::pair{"False", false},
          std::pair{"", false}}) {
        Escrever("QUVA", "TerminalService", valor);
        EXPECT_EQ(TConfDb::Create(Ini())->TerminalService(), sim) << valor;
    }
}

// The planning files carry a company name of their own; a key written but left empty is no name: the
// supplier's is written, as when the key is missing.
TEST_F(ConfDbTest, ThePlanningCompanyNameLeftEmptyIsTheSuppliers) {
    const QString arquivo = QDir(tmp.path()).filePath("fornecedor.ini");
    // Three ways of writing no name: nothing, blanks alone, and a pair of quotes with nothing
    // between them. Each must fall back to RazaoSocial.
    for (const char *valor : {"", "   ", "\"\""}) {
        QFile::remove(arquivo);
        TIniFile(arquivo).WriteValues({{"FORNECEDOR", "RazaoSocial", "SISTEMAS PUBLICOS LTDA"},
                                       {"FORNECEDOR", "RazaoSocialPlanejamento", valor}});
        EXPECT_EQ(TFornecedorSoftware::Carregar(arquivo).RazaoSocialPlanejamento, "SISTEMAS PUBLICOS LTDA")
            << valor;
    }
    // Added to the file left by the last pass, where RazaoSocial is still set, so this shows that
    // a real planning name wins over it.
    TIniFile(arquivo).WriteString("FORNECEDOR", "RazaoSocialPlanejamento", "PLANEJAMENTO LTDA");
    EXPECT_EQ(TFornecedorSoftware::Carregar(arquivo).RazaoSocialPlanejamento, "PLANEJAMENTO LTDA");
}

// No [QUVA] section is written, so the payroll connection must come from its own section alone.
// BaseDados is the full path of the file here, not a folder, and the user not given becomes
// SYSDBA.
TEST_F(ConfDbTest, PayrollSectionGivesItsOwnConnection) {
    Escrever("INTEGRACAO_Tasmor_7", "Servidor", "folha");
    Escrever("INTEGRACAO_Tasmor_7", "Porta", "3055");
    Escrever("INTEGRACAO_Tasmor_7", "BaseDados", "/dados/Tasmor.FDB");
    auto t = TConfDb::Create(Ini())->GetConexaoTasmorIni();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Servidor(), "folha");
    EXPECT_EQ(t->Porta(), 3055);
    EXPECT_EQ(t->BaseDados(), "/dados/Tasmor.FDB");
    EXPECT_EQ(t->Usuario(), "SYSDBA");
}

TEST(FirebirdCharSetsTest, NamesAreTheDriverNames) {
    const struct {
        TFirebirdCharSets cs;
        const char *nome;
    } casos[] = {
        {TFirebirdCharSets::ASCII, "ASCII"},           {TFirebirdCharSets::UTF8, "UTF8"},
        {TFirebirdCharSets::WIN1252, "WIN1252"},       {TFirebirdCharSets::WIN1258, "WIN1258"},
        {TFirebirdCharSets::ISO8859_13, "ISO8859_13"}, {TFirebirdCharSets::UNICODE_FSS, "UNICODE_FSS"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TFirebirdCharSetsHelper::ToString(c.cs), c.nome);
        // The name is given in lower case, such as "win1252", so reading must ignore case while
        // ToString gives the exact form.
        EXPECT_EQ(TFirebirdCharSetsHelper::FromString(QString(c.nome).toLower()), c.cs);
    }
    // An unknown name gives the fallback passed as the second argument.
    EXPECT_EQ(TFirebirdCharSetsHelper::FromString("XYZ", TFirebirdCharSets::NONE), TFirebirdCharSets::NONE);
}

TEST_F(ConfDbTest, IniPathComesFromTheEnvironmentElseTheProgramFolder) {
    {
        // The inner block ends the life of this object, so the variable is restored before the
        // second half sets it to empty.
        TEnv env("ZUVGO_QUVA_INI", Ini());
        EXPECT_EQ(TConfDb::GetCaminhoQUVAIni(), Ini());
    }
    // A variable set to nothing counts as not set, and the path then comes from the program
    // folder.
    TEnv vazio("ZUVGO_QUVA_INI", "");
    DefinirPastaPrograma(tmp.path());
    EXPECT_EQ(TConfDb::GetCaminhoQUVAIni(), QDir(tmp.path()).filePath("quva.ini"));
    // Clears the program folder, since the temporary one is deleted with the fixture and later
    // tests must not look there.
    DefinirPastaPrograma({});
}

TEST_F(ConfDbTest, RetornaCaminhoByKindCode) {
    Escrever("QUVA", "Ano", "2026");
    Escrever("QUVA", "Dados", "/dados");
    Escrever("QUVA", "DadosAnterior", "/antigos");
    Escrever("QUVA", "TabDef", "/tabdef");
    Escrever("QUVA", "DLL", "fbclient.dll");
    // RetornaCaminho receives just the code, so it has to find the INI file through this variable.
    TEnv env("ZUVGO_QUVA_INI", Ini());
    // The code is read without regard to blanks or case, so " td " equals "TD". "BD" is worked out
    // from Dados and Ano, and an unknown code gives an empty text.
    const struct {
        const char *tipo;
        const char *esperado;
    } casos[] = {
        {"D", "/dados"},
        {"DA", "/antigos"},
        {"TD", "/tabdef"},
        {" td ", "/tabdef"},
        {"BD", "/dados/QUVA2026.FDB"},
        {"DLL", "fbclient.dll"},
        {"X", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RetornaCaminho(c.tipo), c.esperado) << c.tipo;
}

TEST_F(ConfDbTest, ConnectionDefinitionsOfTheSession) {
    Escrever("QUVA", "Ano", "2025");
    Escrever("QUVA", "Servidor", "srv");
    Escrever("QUVA", "Porta", "3052");
    Escrever("QUVA", "Dados", "/dados");
    Escrever("QUVA", "TabDef", "/tabdef");
    // One read fills three definitions. PCASP and TabDef take their files from the TabDef folder,
    // and PCASP shares the server of the main connection.
    TDefinicoesConexoes d;
    d.CarregarConexoesQUVAINI(Ini());
    EXPECT_EQ(d.QUVA.Servidor, "srv");
    EXPECT_EQ(d.QUVA.Porta, 3052);
    EXPECT_EQ(d.QUVA.BaseDados, "/dados/QUVA2025.FDB");
    EXPECT_EQ(d.TabDef.BaseDados, "/tabdef/TABDEF.FDB");
    EXPECT_EQ(d.PCASP.BaseDados, "/tabdef/TCE_PCASP.FDB");
    EXPECT_EQ(d.PCASP.Servidor, "srv");
}

// Follows one file between two folders. With the key off, the program folder is the answer; with
// it on, the user's folder is, and the file is copied there when it has no copy yet.
TEST_F(ConfDbTest, IniFolderIsTheProgramsUnlessTerminalServices) {
    QTemporaryDir programa, usuario;
    DefinirPastaPrograma(programa.path());
    TEnv envUser("ZUVGO_PASTA_USUARIO", usuario.path());
    const QString suite = QDir(programa.path()).filePath("quva.ini");
    TEnv envIni("ZUVGO_QUVA_INI", suite);
    TIniFile(suite).WriteString("QUVA", "Ano", "2026");
    // The program's own file keeps Mes = 03 throughout, so a 03 in the user's copy later on means
    // it was copied from here.
    TIniFile(QDir(programa.path()).filePath("ZUVGOPARAMS.ini")).WriteString("ZUVGO", "Mes", "03");

    EXPECT_EQ(CaminhoArquivoIni("ZUVGOPARAMS.ini", false), programa.path());
    EXPECT_TRUE(TfrmAppException::Instalado());

    TIniFile(suite).WriteString("QUVA", "TerminalService", "1");
    // This call does more than give the folder: it also makes the user's copy, which the next
    // lines read.
    EXPECT_EQ(CaminhoArquivoIni("ZUVGOPARAMS.ini", false), usuario.path());
    const QString copia = QDir(usuario.path()).filePath("ZUVGOPARAMS.ini");
    EXPECT_EQ(TIniFile(copia).ReadString("ZUVGO", "Mes", ""), "03");
    // An existing per-user copy is kept unless a copy is forced.
    TIniFile(copia).WriteString("ZUVGO", "Mes", "07");
    CaminhoArquivoIni("ZUVGOPARAMS.ini", false);
    EXPECT_EQ(TIniFile(copia).ReadString("ZUVGO", "Mes", ""), "07");
    CaminhoArquivoIni("ZUVGOPARAMS.ini", true);
    EXPECT_EQ(TIniFile(copia).ReadString("ZUVGO", "Mes", ""), "03");
    DefinirPastaPrograma({});
}

} // namespace
