#pragma once
// Settings of the suite's INI file "quva.ini" and the connection parameters built from them.
//
// The file is found through the environment variable ZUVGO_QUVA_INI, else "quva.ini" in the
// program's folder. Keys read (section and key names are case-insensitive):
//
//   [QUVA]
//     Ano             exercise year (the accounting database is <Dados>/QUVA<Ano>.FDB)
//     Servidor        database server; empty: the embedded engine opens the files directly
//     Porta           server port (default 3050)
//     Dados           folder of the accounting databases (as the server sees it)
//     DadosAnterior   folder of the previous exercises' databases (default: Dados)
//     TabDef          table-definitions folder: TABDEF.FDB, TCE_PCASP.FDB, GO_MUNICIPIO_ORGAO.XML
//     Usuario         database user (default "SYSDBA")
//     Senha           database password (never logged or shown)
//     CharSet         connection character set (default WIN1252, the databases' own)
//     DLL             name of the database client library
//     TerminalService 1 (or S, Sim, True): per-user copies of the INI files (terminal services)
//   [QUVA_CIDADES]    the municipalities of the suite (read by the shell)
//   [LOGIN]           Login: the login used when running under a debugger (read by the shell)
//   [INTEGRACAO_Tasmor_7]
//     Servidor, Porta, BaseDados   the payroll system's database (fallback of CONFIG_QUVA)
//     Usuario         payroll database user (default "SYSDBA"), Senha its password
#include "foundation/db/DbDriver.h"
#include "platform/Errors.h"

#include <QString>
#include <QStringList>
#include <memory>

// Character sets a Firebird connection accepts, by their driver names.
enum class TFirebirdCharSets {
    ASCII,
    BIG_5,
    CP943C,
    CYRL,
    DOS437,
    DOS737,
    DOS775,
    DOS850,
    DOS852,
    DOS857,
    DOS858,
    DOS860,
    DOS861,
    DOS862,
    DOS863,
    DOS864,
    DOS865,
    DOS866,
    DOS869,
    EUCJ_0208,
    GB18030,
    GBK,
    GB_2312,
    ISO8859_1,
    ISO8859_2,
    ISO8859_3,
    ISO8859_4,
    ISO8859_5,
    ISO8859_6,
    ISO8859_7,
    ISO8859_8,
    ISO8859_9,
    ISO8859_13,
    KOI8R,
    KOI8U,
    KSC_5601,
    NEXT,
    NONE,
    OCTETS,
    SJIS_0208,
    TIS620,
    UNICODE_FSS,
    UTF8,
    WIN1250,
    WIN1251,
    WIN1252,
    WIN1253,
    WIN1254,
    WIN1255,
    WIN1256,
    WIN1257,
    WIN1258
};

class TFirebirdCharSetsHelper {
public:
    TFirebirdCharSetsHelper() = delete;
    static QString ToString(TFirebirdCharSets cs);
    // The set of that name (case-insensitive, blanks ignored); unknown names give the default.
    static TFirebirdCharSets FromString(const QString &name, TFirebirdCharSets def = TFirebirdCharSets::UTF8);
};

class IParamsConexaoFirebird {
public:
    virtual ~IParamsConexaoFirebird() = default;
    virtual QString Servidor() const = 0;
    virtual int Porta() const = 0;
    virtual QString BaseDados() const = 0;
    virtual QString Usuario() const = 0;
    virtual QString Senha() const = 0;
    virtual TFirebirdCharSets CharSet() const = 0;
    // Copies the parameters into a connection's (the back end is kept).
    virtual void AplicarEm(TConnectionParams &params) const = 0;
};

class TParamsConexaoFirebird : public IParamsConexaoFirebird {
public:
    TParamsConexaoFirebird(QString servidor, int porta, QString baseDados, QString usuario, QString senha,
                           TFirebirdCharSets charSet);
    QString Servidor() const override { return m_servidor; }
    int Porta() const override { return m_porta; }
    QString BaseDados() const override { return m_baseDados; }
    QString Usuario() const override { return m_usuario; }
    QString Senha() const override { return m_senha; }
    TFirebirdCharSets CharSet() const override { return m_charSet; }
    void AplicarEm(TConnectionParams &params) const override;

private:
    QString m_servidor;
    int m_porta;
    QString m_baseDados;
    QString m_usuario;
    QString m_senha;
    TFirebirdCharSets m_charSet;
};

// Raised when the suite's INI file lacks what a connection needs.
class EConfDb : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EConfDb"); }
};

class IConfDb {
public:
    virtual ~IConfDb() = default;
    virtual QString CaminhoIni() const = 0;
    virtual QString LoginUsuario() const = 0;
    // Exercise year of section QUVA (0 when missing or not a number; a connection of that year then
    // raises saying which).
    virtual int Ano() const = 0;
    virtual QString Servidor() const = 0;
    virtual int Porta() const = 0;
    virtual QString PastaDados() const = 0;
    virtual QString PastaDadosAnterior() const = 0;
    virtual QString PastaTabDef() const = 0;
    virtual QString Usuario() const = 0;
    virtual QString Senha() const = 0;
    virtual TFirebirdCharSets CharSet() const = 0;
    virtual QString DLL() const = 0;
    virtual bool TerminalService() const = 0;
    // The accounting database of that exercise: QUVA<ano>.FDB in the data folder (earlier exercises
    // in the previous exercises' folder), with the main connection's server, user and password.
    // Raises EConfDb when the data folder is not set.
    virtual std::shared_ptr<IParamsConexaoFirebird> GetConexaoQUVAAno(int ano) const = 0;
    virtual std::shared_ptr<IParamsConexaoFirebird> GetConexaoQUVA() const = 0;   // year Ano
    virtual std::shared_ptr<IParamsConexaoFirebird> GetConexaoTabDef() const = 0; // TABDEF.FDB
    virtual std::shared_ptr<IParamsConexaoFirebird> GetConexaoPCASP() const = 0;  // TCE_PCASP.FDB
    // Section INTEGRACAO_Tasmor_7; null when it gives no database.
    virtual std::shared_ptr<IParamsConexaoFirebird> GetConexaoTasmorIni() const = 0;
};

class TConfDb : public IConfDb {
public:
    // Reads the settings of the INI file at caminhoIni (an empty login is allowed).
    static std::shared_ptr<IConfDb> Create(const QString &caminhoIni, const QString &loginUsuario = {});
    // Full path of the suite's INI file.
    static QString GetCaminhoQUVAIni();

    QString CaminhoIni() const override { return m_caminho; }
    QString LoginUsuario() const override { return m_login; }
    int Ano() const override { return m_ano; }
    QString Servidor() const override { return m_servidor; }
    int Porta() const override { return m_porta; }
    QString PastaDados() const override { return m_dados; }
    QString PastaDadosAnterior() const override { return m_dadosAnterior; }
    QString PastaTabDef() const override { return m_tabDef; }
    QString Usuario() const override { return m_usuario; }
    QString Senha() const override { return m_senha; }
    TFirebirdCharSets CharSet() const override { return m_charSet; }
    QString DLL() const override { return m_dll; }
    bool TerminalService() const override { return m_terminal; }
    std::shared_ptr<IParamsConexaoFirebird> GetConexaoQUVAAno(int ano) const override;
    std::shared_ptr<IParamsConexaoFirebird> GetConexaoQUVA() const override;
    std::shared_ptr<IParamsConexaoFirebird> GetConexaoTabDef() const override;
    std::shared_ptr<IParamsConexaoFirebird> GetConexaoPCASP() const override;
    std::shared_ptr<IParamsConexaoFirebird> GetConexaoTasmorIni() const override;

    // Joins a folder and a file name with the folder's own separator ('\' for Windows paths).
    static QString JuntarCaminho(const QString &pasta, const QString &arquivo);

private:
    TConfDb(const QString &caminhoIni, const QString &loginUsuario);
    std::shared_ptr<IParamsConexaoFirebird> Params(const QString &baseDados) const;

    QString m_caminho, m_login;
    int m_ano = 0;
    QString m_servidor;
    int m_porta = 3050;
    QString m_dados, m_dadosAnterior, m_tabDef, m_usuario, m_senha, m_dll;
    TFirebirdCharSets m_charSet = TFirebirdCharSets::WIN1252;
    bool m_terminal = false;
    QString m_tasmorServidor, m_tasmorBase, m_tasmorUsuario, m_tasmorSenha;
    int m_tasmorPorta = 3050;
    // A year or port that is not a number: told when a connection is built from it.
    QString m_erroAno, m_erroPorta, m_erroTasmorPorta;
};

// Server, port and database of one connection of the session.
struct TDefinicaoConexao {
    QString Servidor;
    int Porta = 3050;
    QString BaseDados;
};

// The session's connection definitions: the main, table-definitions and chart-of-accounts databases.
class TDefinicoesConexoes {
public:
    TDefinicaoConexao QUVA;
    TDefinicaoConexao TabDef;
    TDefinicaoConexao PCASP;
    // Loads the three from the suite's INI file (GetCaminhoQUVAIni when the path is empty).
    void CarregarConexoesQUVAINI(const QString &caminhoIni = {});
};

// The folder that holds the named INI file: the program's folder, or with the suite's key
// TerminalService a per-user folder, into which the file is copied from the program's folder when
// it is missing there or when forcarCopia is set. The caller appends the file name.
// The first call installs the application-wide error handler.
QString CaminhoArquivoIni(const QString &nomeArquivo, bool forcarCopia = false);
// Folder of the program (overridable for tests) and the per-user folder of terminal services.
void DefinirPastaPrograma(const QString &pasta);
QString PastaPrograma();
QString PastaUsuarioTerminal();

// Folder or database path of a kind code from section QUVA of the suite's INI file:
// "D" the data folder, "DA" the previous exercises' folder, "TD" the table-definitions folder,
// "BD" the accounting database of the exercise, "DLL" the client library. Unknown codes give "".
QString RetornaCaminho(const QString &tipo);
