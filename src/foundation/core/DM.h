#pragma once
// The main data module: the connections of the exercise's accounting database, of the chart of
// accounts, of the previous exercise and of the payroll system; the client record; the shared
// scratch queries; the store of documents in XMLFORFILES; the entity journal locks.
// One instance per program, reached through DM(); tests create their own.
#include "foundation/core/ConfDb.h"
#include "foundation/core/PCASP.h"
#include "foundation/core/VerificacoesCadastro.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/FDQuery.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

// The client record (CADCLI): the entity number, city and state.
class TCadCli {
public:
    TCadCli() = default;
    TCadCli(int db, QString cidade, QString estado)
        : FCidade(std::move(cidade)), FEstado(std::move(estado)), m_db(db), m_carregado(true) {}

    // The entity number when the database has the entity structure (VERSAO above 15343), else -1.
    int DB() const { return m_db; }
    // "" when DB is negative; else " " + (" " + tpfiltro + " " when tpfiltro is not blank)
    // + (alias + "." when alias is not blank) + "DB = " + number + " ".
    QString FiltraDB(const QString &alias = {}, const QString &tpfiltro = {}) const;

    // Reads VERSAO and the first CADCLI row. A database without VERSAO or CADCLI.DB gives DB -1.
    void Carregar(TFDConnection &conexao);
    bool Carregado() const { return m_carregado; }

    QString FCidade;
    QString FEstado;
    QString FExercicio; // MEXER

    static constexpr int ScriptEstruturaEntidade = 15343;

private:
    int m_db = -1;
    bool m_carregado = false;
};

class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // The program's instance (the first one created and still alive), or nullptr.
    static TDM *Instance();

    // Path of the suite's INI file; empty: TConfDb::GetCaminhoQUVAIni() at each use.
    void SetCaminhoIni(const QString &caminho) { m_caminhoIni = caminho; }
    QString CaminhoIni() const;
    std::shared_ptr<IConfDb> ConfDb() const;

    // Connections. Each sets its parameters from the settings before it connects.
    TFDConnection Conexao;       // the exercise of the INI file; after connect: handler and audit session
    TFDConnection ConexaoPCASP;  // TCE_PCASP.FDB in the table-definitions folder
    TFDConnection ConexaoAnt;    // the previous exercise; may fail to open
    TFDConnection ConexaoTasmor; // the payroll system

    // Queries on Conexao.
    TFDQuery qrCliente;   // select * from cadcli
    TFDQuery CdsCliente;  // the client record as a client dataset
    TFDQuery CdsAux;      // scratch, cached updates; closing clears its filter and index fields
    TFDQuery qrAtualiza;  // statements
    TFDQuery QRAUX;       // scratch
    TFDQuery SQL;         // statements
    TFDQuery QCondia_tce; // cached updates over CONDIA_TCE rows
    TFDQuery qrLogo;      // select * from logo

    // The client record, read from Conexao on first use.
    TCadCli &CadCli();
    void LerCliente(); // reads it again
    bool ClienteLido() const { return m_cadCli.Carregado(); }

    QString getQUVA_Empresa() const { return m_empresa; }
    void setQUVA_Empresa(const QString &empresa) { m_empresa = empresa; }
    QString getQUVA_Login() const { return m_login; }
    void setQUVA_Login(const QString &login) { m_login = login; }

    // Payroll expense elements, and the same as a quoted SQL list "'01', '03', ...".
    static QStringList ElementosFolha();
    static QString getFiltroElementosFolha();
    static QString ShortDateFormat() { return QStringLiteral("dd/mm/yyyy"); }

    // Sets the window's title (property "windowTitle") to the product name and version.
    static void CaptionForm(QObject *form);
    static QString NomeProduto();
    static void SetNomeProduto(const QString &nome);

    std::shared_ptr<IPCASP> PCASP_OBJ;

    // The registry-data validator, created on first read by the registered factory and kept.
    using TFabricaVerificacoes = std::function<std::shared_ptr<IVerificacoesCadastro>(TDM &)>;
    static void SetFabricaVerificacoesCadastro(TFabricaVerificacoes fabrica);
    std::shared_ptr<IVerificacoesCadastro> clVerificacoesCadastro();

    // Documents in XMLFORFILES, named by the upper-cased bare file name. A disk file at the path is
    // first imported (and renamed to <folder>/_IMPORTADO_<name>), when it is a data packet and
    // `defeito` (why the packet is not a document of the caller, "" when it is one) finds nothing in
    // it; any other file stays as it is, the stored document is kept, and XML_DB_EXISTE tells the user.
    using TDefeitoDocumento = std::function<QString(TClientDataSet &)>;
    bool XML_DB_EXISTE(const QString &arquivo, bool baseAnterior = false, const TDefeitoDocumento &defeito = {});
    void LOAD_XML_DB(TClientDataSet &cds, const QString &arquivo, bool baseAnterior = false,
                     const TDefeitoDocumento &defeito = {});
    bool SAVE_XML_DB(TClientDataSet &cds, const QString &arquivo, bool mostraMsg = false);
    bool XML_DB_DELETE(const QString &arquivo);
    static QString NomeDocumento(const QString &arquivo);
    // Renames an imported disk file to <folder>/_IMPORTADO_<name> (raises when it cannot).
    static void MarcarImportado(const QString &arquivo);

    // Journal locks of TABEMPRESA ("TDO": TRAVADIARIO, "TRA": TRAVA). empresa: one entity code or a
    // comma list of codes; anything else raises. data: "dd/mm/yyyy"; empty changes nothing.
    void GravarTravaEntidade(const QString &tipo, const QString &empresa, const QString &data);
    void LiberarTravaEntidade(const QString &tipo, const QString &empresa);

    // What "the application ends" does after a fatal message (default: quit the event loop).
    static void SetFinalizarAplicacao(std::function<void()> fn);

private:
    // The disk file is stored into the database it is then looked for in: the current exercise's, or
    // with `baseAnterior` the previous one's.
    void ImportarArquivoDisco(const QString &arquivo, bool baseAnterior, const TDefeitoDocumento &defeito,
                              bool avisaRecusa);
    void GravarDocumento(const QString &nome, const QByteArray &dados, bool baseAnterior = false);
    TFDConnection &ConexaoDocumentos(bool baseAnterior);
    friend class TTravaEntidadeLiberada;
    static QList<int> Entidades(const QString &empresa);
    static QString ColunaTrava(const QString &tipo);
    static void FinalizarAplicacao();

    void ConexaoBeforeConnect(TFDConnection &c);
    void ConexaoAfterConnect(TFDConnection &c);
    void ConexaoPCASPBeforeConnect(TFDConnection &c);
    void ConexaoAntBeforeConnect(TFDConnection &c);
    void ConexaoTasmorBeforeConnect(TFDConnection &c);

    QString m_caminhoIni;
    QString m_empresa;
    QString m_login;
    TCadCli m_cadCli;
    std::shared_ptr<IVerificacoesCadastro> m_verificacoes;
};

// The program's main data module; raises EZuvError when none exists.
TDM &DM();
inline QStringList ElementosFolha() {
    return TDM::ElementosFolha();
}
// The same operations through DM().
void GravarTravaEntidade(const QString &tipo, const QString &empresa, const QString &data);
void LiberarTravaEntidade(const QString &tipo, const QString &empresa);

// An entity lock lifted for a block of work: made, it reads the lock date of each entity and lifts the
// lock (LiberarTravaEntidade); when the block ends, by an exception as well, it puts back the date each
// entity had (GravarTravaEntidade, so a later lock another desk wrote meanwhile stays).
class TTravaEntidadeLiberada {
public:
    TTravaEntidadeLiberada(TDM &dm, const QString &tipo, const QString &empresa);
    ~TTravaEntidadeLiberada();
    TTravaEntidadeLiberada(const TTravaEntidadeLiberada &) = delete;
    TTravaEntidadeLiberada &operator=(const TTravaEntidadeLiberada &) = delete;
    // Puts the locks back now, raising a database error; the end of the block then does nothing.
    void Restaura();

private:
    TDM &m_dm;
    QString m_tipo;
    QList<std::pair<int, QDate>> m_datas; // the entities whose lock was set, with its date
    bool m_restaurada = false;
};
