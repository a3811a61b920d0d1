#pragma once
// The family base of the court's send layouts. A layout lists the rows of the accounting database
// that are due, builds one JSON body per ticked row, sends it with the court session's token, writes
// the court's id back into the source row and logs the send in LOG_DB; it also resends, asks for
// rectification of homologated sends and homologates. Problems of a row never stop a run: each one
// is an error row through the caller's callback, and the run ends with one message box.
//
// A member supplies its siglas, texts, list statements, builders, key, table and write-back through
// the protected hooks below; everything else lives here.
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/RestCliente.h"
#include "court/layouts/JsonColare.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/db/FDQuery.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class TDMColarePrincipal;
class TDMRetificacao;
class IUsuario;

// The error callback: Tipo, Msg, Detalhe, Solucao, Arquivo (the layout sigla).
using TProcGenerica = std::function<void(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                                         const QString &Solucao, const QString &Arquivo)>;

// The court's accountability groups.
enum class TColareLayouts {
    Nenhum = 0,
    Licitacoes = 1,
    AtosPessoal = 2,
    FolhaPagamento = 3,
    RecDesCovid19 = 4
};

class TColareLayoutsHelper {
public:
    TColareLayoutsHelper() = delete;
    static int ToInteger(TColareLayouts l) { return static_cast<int>(l); }
    static QString Descricao(TColareLayouts l);
};

// The window that shows the court's errors of one reply next to the body sent; modal.
class IJanelaErrosColare {
public:
    virtual ~IJanelaErrosColare() = default;
    virtual void Mostrar(const QStringList &erros, const QString &dadosEnviados) = 0;
};

// The homologation of a send signed with the user's certificate file.
class IHomologadorColare {
public:
    virtual ~IHomologadorColare() = default;
    // "A1" for a certificate held as a file; anything else uploads the stored PDF instead.
    virtual QString TipoCertificado() = 0;
    virtual void AssinarPDFEHomologarEnvio(const QString &SPC, const QString &SLP, const QString &reciboEnvio,
                                           const QString &mesRef, const QString &anoRef,
                                           const QString &colareID) = 0;
};

// What a layout works with. Empty members take the program's own: DMConexoes.ConexaoQUVA, the
// client record's entity, DMColarePrincipal, DMSessao's user, the registered error window and the
// session's certificate manager.
struct TContextoLayoutColare {
    TFDConnection *Conexao = nullptr;
    std::optional<int> DB;
    TDMColarePrincipal *Sessao = nullptr;
    std::shared_ptr<IUsuario> Usuario;
    std::shared_ptr<IJanelaErrosColare> JanelaErros;
    std::shared_ptr<IHomologadorColare> Homologador;
    std::function<QDateTime()> Agora;
    // The municipality's IBGE code for the court's list of sends (empty: the client record's).
    std::function<QString()> CodigoMunicipio;
};

// The texts of one member, as the court's users know them (typos included).
struct TTextosLayout {
    // Error rows: title and the detail's first line (the exception's message follows a line break).
    QString MsgEnvio, DetalheEnvio;
    QString MsgReenvio, DetalheReenvio;
    QString MsgSalvarId, DetalheSalvarId; // the detail names the row, then the message
    QString MsgLog, DetalheLog;
    QString MsgHomologacao, DetalheHomologacao;
    QString MsgRetifEnvio, DetalheRetifEnvio;
    QString MsgRetifSalvar, DetalheRetifSalvar;
    QString MsgRetifLog, DetalheRetifLog;
    QString MsgRetifAno, DetalheRetifAno;
    QString Solucao;
    // The protocol-error reader.
    QString TituloLeitor, SolucaoLeitor;
    // Closing messages.
    QString FimEnvioOk, FimEnvioErro, FimReenvioErro, FimRetificacaoOk, FimHomologacaoOk, FimHomologacaoErro;
    // LOG_DB: the layout line and the key lines ("Chave Licitação: " + key + line break).
    QString LinhaLayoutLog;
    std::function<QString(const QString &chave)> LinhasChaveLog;
    QString RotuloColareAnterior; // written right before the previous id of a resend
    // Homologation PDF: the file name's prefix and the text of a missing one (a carriage return,
    // the key's label and the key follow).
    QString PrefixoPDFHomologacao;
    QString PDFHomologacaoAusente;
    QString RotuloChavePDF;
    // When set, the text after the carriage return names the row from its key instead.
    std::function<QString(const QString &chave)> ChavePDFAusente;
    // Written between "Json" and the siglas of the sender's general error (a blank in some layouts).
    QString SeparadorJson;
    // The error text of a first send is cut at its first ";": the part before it ends the detail,
    // the rest is the guidance (a text without ";" keeps Solucao).
    bool SolucaoNoErroEnvio = false;
};

// The texts every member shares; a member fills in the rest.
TTextosLayout TextosComunsLayout();

// A stored PDF of a row.
struct TArquivoPDFColare {
    QString Chave;       // the document's key, or the row's
    QByteArray Conteudo; // empty with Nulo
    bool Nulo = true;
};

class TDMLayoutColare : public TDMBaseZUVGO {
    Q_OBJECT
public:
    static inline const QString kLineBreak = QStringLiteral("\r\n");
    static inline const QString kQuebraLinha = QStringLiteral("\r");
    static inline const QString kAcaoEnvioIncerto = QStringLiteral("ENVIO INCERTO");

    explicit TDMLayoutColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {});
    ~TDMLayoutColare() override;

    virtual QString getSiglaPrestacao() const = 0;
    virtual QString getSiglaLayout() const = 0;
    virtual QString getDescricaoLayout() const = 0;

    // The send list and the resend list: rows whose year and month are not after Ano+Mes.
    void ListarRegistrosEnvio(const QString &Mes, const QString &Ano);
    void ListarRegistrosReenvio(const QString &Mes, const QString &Ano);
    // Lines "id;month;year;receipt" of the court's list of sends not yet homologated. Only digit ids
    // are asked for; any other line is an error row.
    virtual void ListarRegistrosNaoHomologados(QStringList listaEnvios);

    void SetAddLog(TProcGenerica Proc) { FAddLog = std::move(Proc); }

    void TransmitirJSON(const QString &Mes, const QString &Ano);
    void RetransmitirJSON(const QString &Mes, const QString &Ano, const QString &TipoReenvio,
                          const QString &MotivoReenvio);
    void TransmitirJSON_SolicitacaoRetificacao(const QString &Mes, const QString &Ano,
                                               const QString &TipoRetificacao,
                                               const QString &MotivoRetificacao);
    void HomologarEnvio();

    TFDQuery qryVisualizaEnvio;
    TFDQuery qryVisualizaReenvio;
    TFDQuery qryVisualizaNaoHomologados;

    int ErrosTotal() const { return FErrosTotal; }
    // The private folder of the run in hand (empty between runs).
    QString PastaTemporaria() const { return m_pasta ? m_pasta->path() : QString(); }

    // The protocol-error reader: the court's errors as lines, one error row, the error window.
    void RESTRequestHTTPProtocolError(TRESTRequest &Sender);
    // The lines the reader shows for an error reply of that status and text.
    // `dica` gives the guidance written as "Solução: " under an error of a 412 list (pointer and
    // message as the court sent them); none writes no such line.
    using TDicaErro412 =
        std::function<std::optional<QString>(const QString &ponteiro, const QString &mensagem)>;
    static QStringList LinhasErroProtocolo(int status, const QString &texto, const TDicaErro412 &dica = {});
    // The guidance of the contract layouts under a validation error of the court, from its pointer
    // and message (empty when none applies).
    static QString Solucao412(const QString &ponteiro, const QString &mensagem);
    // The place of a bid held in `coluna` (a text) read as a number, so "01" and " 1" are the first;
    // null when it is blank or no number.
    static QString Lugar(const QString &coluna);
    // The condition that that place is the first.
    static QString PrimeiroLugar(const QString &coluna) { return Lugar(coluna) + QStringLiteral(" = 1"); }
    // A purchase order's number held in `coluna` as an integer with at least four digits (zeros in
    // front), never cut; a number stored with other characters is shown as it is.
    static QString NumeroPedido(const QString &coluna);

protected:
    // ---- hooks of a member
    virtual const TTextosLayout &Textos() const = 0;
    // Statements of the three lists with the parameters :DB and (send and resend) :ANOMES. The
    // unhomologated one gets the condition on the court ids (already holding its parameters).
    virtual QString SqlVisualizaEnvio() const = 0;
    virtual QString SqlVisualizaReenvio() const = 0;
    virtual QString SqlVisualizaNaoHomologados(const QString &condicaoIds) const = 0;
    // Column holding the court id in the lists.
    virtual QString CampoIdColare() const { return QStringLiteral("CODTCE"); }
    // Columns of the unhomologated list read by the homologation.
    virtual QString CampoIdHomologacao() const { return CampoIdColare(); }
    virtual QString CampoMesHomologacao() const { return QStringLiteral("MESREF"); }
    virtual QString CampoAnoHomologacao() const { return QStringLiteral("ANOREF"); }
    virtual QString CampoReciboHomologacao() const { return QStringLiteral("RECIBO"); }
    // The period to which a stored homologation PDF is put (a certificate's signing always takes the
    // court's reference period of the list).
    virtual QString CampoMesPDFHomologacao() const { return CampoMesHomologacao(); }
    virtual QString CampoAnoPDFHomologacao() const { return CampoAnoHomologacao(); }
    // Builders of the current row: before 2020 and from 2020 (a single builder overrides the first).
    virtual QString MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) = 0;
    virtual QString MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) {
        return MontaJSON2019(ds, TipoEnvio, Motivo);
    }
    // The row's key (write-back, log, documents) and the text that names it in messages.
    virtual QString ChaveRegistro(TClientDataSet &ds) const = 0;
    virtual QString RotuloRegistro(TClientDataSet &ds) const = 0;
    // The same text in the error of a write-back of a first send or a resend, and in the errors of a
    // rectification request.
    virtual QString RotuloSalvarId(TClientDataSet &ds, bool reenvio) const {
        (void)reenvio;
        return RotuloRegistro(ds);
    }
    virtual QString RotuloRetificacao(TClientDataSet &ds) const { return RotuloRegistro(ds); }
    virtual QString TabelaQUVA(TClientDataSet &ds) const = 0;
    virtual void SalvarIdColare(const QString &chave, const QString &id) = 0;
    // The court id that the row of `chave` holds in the database now (the column the lists show as
    // CampoIdColare, read afresh, a null one as empty); none when the row is gone or the member keeps
    // no such column. A first send checks it against the listed one: another desk may have sent the
    // row since it was listed.
    virtual std::optional<QString> IdColareGravado(const QString &chave) {
        (void)chave;
        return std::nullopt;
    }
    // The stored homologation PDF of the row (Nulo when there is none).
    virtual TArquivoPDFColare PDFHomologacao(const QString &chave) = 0;
    // The guidance written as "Solução: " under each error of a 412 list (pointer and message as the
    // court sent them); none writes no such line.
    virtual std::optional<QString> SolucaoErro412(const QString &ponteiro, const QString &mensagem) const {
        (void)ponteiro;
        (void)mensagem;
        return std::nullopt;
    }

    // ---- shared pieces for members
    void AdicionarErro(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                       const QString &Solucao);
    // A mandatory date of a body: the key, or an error row naming the key and the column (the row
    // is then not sent). Optional dates go through jsoncolare::DataOpcional.
    bool DataObrigatoria(TJson &o, const char *chave, TClientDataSet &q, const char *campo,
                         const QString &registro);
    // The "empenho" list of a contract or term body: each commitment of `e` (NEMPG, DATAE,
    // CHAVE_DOCUMENTO_PDF, VADEM) whose document was uploaded, with its value from 2020.
    TJson EmpenhosComDocumento(TClientDataSet &e, bool de2020, const QString &registro);
    // The sink of the mandatory values of jsoncolare: error rows of kind "E" of this run.
    jsoncolare::TErroCampo ErroCampo();
    // Counts an error row and hands it on unchanged (the rectification module's rows).
    void ContarErro(const QString &Tipo, const QString &Msg, const QString &Detalhe, const QString &Solucao,
                    const QString &Arquivo);
    // POST or PUT of a body; the parsed reply of a 200. A status of 300 or more has gone to the
    // reader: no reply. Any other failure raises "Erro geral ao enviar Json<SPC>/<SLP>." + message.
    std::shared_ptr<const TJson> EnviarCorpo(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON,
                                     const QString &caminhoId);
    // The court id of a sent body ("arquivo.id"); empty after a protocol error.
    void EnviarJSON(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON, QString &Id);
    // Upload of a document PDF; the court's file id ("arquivo"), empty after a protocol error.
    void EnviarPDF(const QString &NomeArquivo, QString &Id);
    // Upload of the row's stored homologation PDF. Always uploads: a court file id kept from an
    // earlier upload does not stand for the homologation.
    void EnviarPDFHomologacao(const QString &chave, const QString &Mes, const QString &Ano,
                              const QString &Id);
    void InserirLogDB(const QString &Mes, const QString &Ano, const QString &Id, const QString &chave,
                      const QString &tabela, const std::optional<QString> &IdAnterior);
    // The PDF documents of a procurement (DOCUMENTOS_RTF by NUMLIC) of the given court codes (a list
    // of the member's own constants), oldest first: PK_DOCUMENTOS_RTF, ID_DOC, CHAVE, TERMO,
    // CODIGO_TCE, TITULO, NOME_ARQDIGITAL_TCE, ARQDIGITAL.
    std::unique_ptr<TFDQuery> DocumentosLicitacao(int numlic, const QString &codigos);
    // Uploads each of those documents that has no court file id yet (only the first with `primeiro`)
    // under the name given for (row number from 1, court code, key with "/" as "_") and stores the id.
    void EnviarDocumentosLicitacao(
        int numlic, const QString &codigos, bool primeiro,
        const std::function<QString(int linha, int codigo, const QString &chave)> &nome);
    // The stored PDF of the first row of a query with the columns CHAVE and ARQDIGITAL.
    static TArquivoPDFColare ArquivoPDF(TClientDataSet &q);
    // The court file id of the first such document; empty when none.
    QString ObterIdPDFLicitacao(int numlic, const QString &codigos);
    // Uploads the documents of an open query (columns ARQDIGITAL and the id column) that have no court
    // file id yet, or every one with `forcar`; only the first row with `primeiro`. `nome` gives the file
    // name of a row (its position from 1), `gravar` stores the id returned.
    void EnviarDocumentos(TFDQuery &q, const QString &campoId, bool primeiro, bool forcar,
                          const std::function<QString(int linha)> &nome,
                          const std::function<void(const QString &id)> &gravar);
    // ---- documents of a contract (DOCUMENTOS_RTF with CHAVE = the contract's code, PDF)
    // Those of one court code, oldest first: PK_DOCUMENTOS_RTF, ID_DOC, CHAVE, TERMO, CODIGO_TCE,
    // TITULO, NOME_ARQDIGITAL_TCE, ARQDIGITAL. No term: the contract's own (TERMO null); a term: that
    // term's. `titulo` keeps only models whose title, upper-cased, contains it.
    std::unique_ptr<TFDQuery> DocumentosContrato(const QString &codigo, int codigoTce,
                                                 const std::optional<QString> &termo = std::nullopt,
                                                 const QString &titulo = {});
    // The court file id of the first of them; empty when none.
    QString IdDocumentoContrato(const QString &codigo, int codigoTce,
                                const std::optional<QString> &termo = std::nullopt,
                                const QString &titulo = {});
    // Uploads the rows of such a query that have no court file id yet (only the first with
    // `primeiro`) under the name of each row (its position from 1) and stores the id in the row.
    void EnviarDocumentosContrato(TFDQuery &q, bool primeiro, const std::function<QString(int linha)> &nome);
    // The contract's own document (21), "CONTRATO_" + its key.
    void EnviarPDFContrato(const QString &codigo);
    // A commitment's document or its publication (blob and id columns of DESPES), "EMPENHO_" (or
    // "EMPENHO_PUB_") + number + "_" + kind.
    void EnviarPDFEmpenho(int pkemp, bool publicacao);
    // Every commitment with a document that meets the condition (alias D), one at a time.
    void EnviarPDFsEmpenhosContrato(const QString &condicao, const QVariantMap &params);
    QString IdPDFEmpenho(int pkemp, bool publicacao);
    // A key in a file name: "/" as "_".
    static QString SemBarra(QString s) { return s.replace(QLatin1Char('/'), QLatin1Char('_')); }
    // A first send by POST (`enviar` fills `id` and `recibo`) of the record `chave` of `tabela`: when an
    // earlier try went out without an answer the court is asked first, and the send it holds is taken
    // in place of a second post. `incerto` is the LOG_DB row that remembers the try (0 when none), set
    // as soon as it is known, so that it tells the caller also when the send ends in an exception; it is
    // to be settled with LiquidarEnvioIncerto once the court's id is stored.
    void EnviarPrimeiraVez(const QString &tabela, const QString &chave, const QString &Mes, const QString &Ano,
                           const QString &json, const std::function<void()> &enviar, QString &id,
                           QString &recibo, qint64 &incerto);
    void LiquidarEnvioIncerto(qint64 pk) {
        if (pk)
            ApagarEnvioIncerto(pk);
    }
    // The LOG_DB row of the user "COLARE".
    void GravarLogDB(const QString &acao, const QString &tabela, const QString &log);
    // Writes the bytes into the run's private folder under the name; the full path.
    QString GravarTemporario(const QString &nome, const QByteArray &conteudo);
    QString BaseURLEnvio() const;
    QString Token() const;

    TFDConnection *Conexao() const { return m_conexao; }
    int DB() const { return m_db; }
    QDateTime Agora() const;
    IUsuario *Usuario() const;
    const TContextoLayoutColare &Contexto() const { return m_contexto; }
    // Opens a query of this module's connection with the entity bound as :DB.
    std::unique_ptr<TFDQuery> Abrir(const QString &sql, const QVariantMap &params = {});
    // The first column of the first row of `sql` as trimmed text (null as empty); none without a row.
    std::optional<QString> TextoGravado(const QString &sql, const QVariantMap &params);

    TRESTClient RESTClient;
    TRESTRequest RESTRequest;
    TRESTResponse RESTResponse;
    TProcGenerica FAddLog;
    int FErros = 0;
    int FErrosTotal = 0;
    QString FJSONEnviado;
    std::unique_ptr<TDMRetificacao> FDMRetificacao;

private:
    // A first send whose outcome is unknown: the body went out and no court id came back. Kept as a
    // LOG_DB row (ACAO kAcaoEnvioIncerto) until the court's answer settles it.
    struct TEnvioIncerto {
        qint64 Pk = 0;
        QString Mes, Ano, Corpo;
    };
    std::optional<TEnvioIncerto> LerEnvioIncerto(const QString &tabela, const QString &chave);
    qint64 GravarEnvioIncerto(const QString &tabela, const QString &chave, const QString &Mes, const QString &Ano,
                              const QString &json);
    void ApagarEnvioIncerto(qint64 pk);
    // The court id and receipt of the send of that body, when the court holds it; raises when the
    // court cannot be asked.
    struct TEnvioAchado {
        QString Id, Recibo;
    };
    std::optional<TEnvioAchado> ProcurarNoColare(const TEnvioIncerto &envio);
    QString ChaveEnvioIncerto(const QString &chave) const;

    void Listar(TFDQuery &q, const QString &sql, const QString &Mes, const QString &Ano);
    void FiltrarMarcados(TFDQuery &q, const QString &campo);
    void Enviar(TFDQuery &q, const QString &Mes, const QString &Ano, const std::optional<QString> &Tipo,
                const QString &Motivo);
    void IniciarExecucao();
    void FinalizarExecucao();
    void ConfigurarQuery(TFDQuery &q);

    TContextoLayoutColare m_contexto;
    // The last body sent may have reached the court (no reply read, or one that could not be read).
    bool m_podeTerChegado = false;
    // A JSON send is under way: a status whose outcome is unknown is its error, not the reader's.
    bool m_enviandoCorpo = false;
    TFDConnection *m_conexao = nullptr;
    int m_db = -1;
    std::unique_ptr<QTemporaryDir> m_pasta;
};

// The error window the layouts show when a test or a tool gives none (set by the program's wiring);
// without one the errors go to the error output.
class TJanelaErrosColarePadrao {
public:
    static void Registrar(std::function<std::shared_ptr<IJanelaErrosColare>()> fabrica);
    static std::shared_ptr<IJanelaErrosColare> Criar();
};
