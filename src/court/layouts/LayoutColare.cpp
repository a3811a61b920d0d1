/*
 * Runs the transmission of records to the court: a list is opened, its ticked rows are walked,
 * each row's JSON body goes out, and the id that comes back is stored and logged. Homologation and
 * rectification runs walk their lists the same way. The methods share one REST client, request and
 * response, two error counters and a temporary folder that lasts for a run. A first send writes a
 * LOG_DB row before its POST, so a try of unknown outcome is looked for at the court before the
 * record is posted again. The list must be open before a run starts.
 */
#include "court/layouts/LayoutColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/layouts/DMRetificacao.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TransacaoEscopo.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// The factory lives in a function-local static, built at the first call, so registering it does
// not depend on the order in which static objects are initialised.
std::function<std::shared_ptr<IJanelaErrosColare>()> &FabricaJanela() {
    static std::function<std::shared_ptr<IJanelaErrosColare>()> f;
    return f;
}

// Without a window: the errors go to the error output, so nothing waits on a box.
class TJanelaErrosTexto : public IJanelaErrosColare {
public:
    void Mostrar(const QStringList &erros, const QString &) override {
        std::fprintf(stderr, "%s\n", erros.join(QLatin1Char('\n')).toLocal8Bit().constData());
    }
};

// The session's certificate manager.
class THomologadorSessao : public IHomologadorColare {
public:
    explicit THomologadorSessao(TDMColarePrincipal *sessao) : m_sessao(sessao) {}
    QString TipoCertificado() override {
        // Without a certificate the kind is empty. HomologarEnvio then finds it different from
        // "A1" and takes the path that uploads a stored PDF.
        const TCertificadoUsuario *c = Manager().GetCertificadoUsuario();
        return c ? c->FCert_Tipo : QString();
    }
    void AssinarPDFEHomologarEnvio(const QString &SPC, const QString &SLP, const QString &recibo,
                                   const QString &mes, const QString &ano, const QString &id) override {
        Manager().AssinarPDFEHomologarEnvio(SPC, SLP, recibo, mes, ano, id);
    }

private:
    // The session is looked up at each call, the one given in the constructor first and the global
    // one after it. The reference belongs to the session and must not be kept beyond the call.
    TCertificadoDigitalManager &Manager() const {
        TDMColarePrincipal *s = m_sessao ? m_sessao : DMColarePrincipal;
        if (!s || !s->CertificadoManager())
            throw EZuvError(QStringLiteral("Nenhum certificado digital está em uso na sessão do Colare."));
        return *s->CertificadoManager();
    }
    TDMColarePrincipal *m_sessao;
};

// EZuvError carries its text as a QString, so its accents need no conversion; what() of other
// exceptions is read as text in the local 8-bit encoding.
QString Mensagem(const std::exception &e) {
    if (const auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

// The run's private folder lives from the start of an operation to its end, on every path.
class TExecucao {
public:
    // The constructor does nothing but keep the closing action, so an object of this type is
    // declared right after the setup it has to undo. A setup that throws leaves no object behind
    // and the action does not run.
    explicit TExecucao(std::function<void()> fim) : m_fim(std::move(fim)) {}
    ~TExecucao() { m_fim(); }

private:
    std::function<void()> m_fim;
};

const QString kTracos = QString(68, QLatin1Char('-'));

// A gateway or server error, a time-out of the request or a refusal for too many requests: the
// request may have gone on to the court and been stored there, so the send's outcome is unknown.
bool StatusIncerto(int status) {
    // Other codes of the 400 range, such as 412, count as the court's own refusal: the try is
    // closed, and the record may be posted again once it is corrected.
    return status >= 500 || status == 408 || status == 429;
}

// The court's id of a send as stored: a JSON number must be a whole number of 64 bits, and a text
// of digits too; other texts are kept as they came.
QString IdDoColare(const TJson &valor, const QString &caminho) {
    static const QRegularExpression digitos(QStringLiteral("^[+-]?[0-9]+$"));
    QString texto = TColareJson::Texto(valor).trimmed();
    bool cabe = true;
    if (valor.is_number_float() || valor.is_structured() || valor.is_boolean()) {
        // a list, an object or a truth value is no key that a resend or a later phase could name
        cabe = false;
    } else if (valor.is_number_unsigned()) {
        // Negative JSON numbers are stored as signed 64-bit values and need no test. An unsigned
        // one may go up to twice as far, so 9223372036854775808 is refused here while
        // 9223372036854775807 passes.
        cabe = valor.get<quint64>() <= quint64(std::numeric_limits<qint64>::max());
    } else if (valor.is_string() && digitos.match(texto).hasMatch()) {
        // The conversion serves just to test the range; the text itself is returned, so "00123"
        // keeps its zeros. A text that is not all digits skips this test and is kept.
        texto.toLongLong(&cabe);
    }
    if (!cabe)
        throw EZuvError(QStringLiteral("O Colare devolveu em \"%1\" o identificador %2, que não é um número "
                                       "inteiro de até 64 bits; ele não foi gravado.")
                            .arg(caminho, texto.left(60)));
    return texto;
}

// The court's name of an uploaded file: a text or a whole number; anything else is not kept, so
// the document is uploaded again rather than named by something no record can point at.
QString NomeArquivoDoColare(const TJson &valor) {
    // A null is let through on purpose of the caller: EnviarPDF tests the resulting text and
    // raises its own error when it is blank.
    if (valor.is_null() || TColareJson::EhChave(valor))
        return TColareJson::Texto(valor);
    throw EZuvError(QStringLiteral("O Colare devolveu em \"arquivo\" o valor %1, que não é o nome de um "
                                   "arquivo; ele não foi gravado.")
                        .arg(TColareJson::Escrever(valor).left(60)));
}

// "... para a licitação: " + the row + "O seguinte erro ocorreu:", then the error on its own line.
QString DetalheRegistro(const QString &texto, const QString &rotulo, const std::exception &e) {
    return texto + rotulo + QStringLiteral("O seguinte erro ocorreu:") + TDMLayoutColare::kLineBreak + Mensagem(e);
}

// What the user reads when a run of sends ends at their Cancel: how many went before it, whether
// the one in hand may have reached the court, and the log when other records failed.
QString TextoCancelamento(const QString &inicio, int feitos, const QString &resto, bool talvez, bool comErros) {
    // The number of finished records fills the %1 of the opening sentence. The two optional
    // paragraphs are independent, so a cancelled run can warn both of a record in doubt and of
    // earlier failures.
    QString texto = inicio.arg(feitos) + resto;
    if (talvez)
        texto += TDMLayoutColare::kLineBreak +
                 QStringLiteral("O Colare pode já ter recebido o registro que estava sendo enviado: na próxima "
                                "transmissão ele será conferido com o Colare antes de ser enviado de novo.");
    if (comErros)
        texto += TDMLayoutColare::kLineBreak +
                 QStringLiteral("Outros registros não foram processados devido a inconsistências: verifique a "
                                "aba \"Log de erros\" para mais detalhes.");
    return texto;
}

} // namespace

QString TColareLayoutsHelper::Descricao(TColareLayouts l) {
    switch (l) {
    case TColareLayouts::Nenhum:
        return QStringLiteral("Nenhum");
    case TColareLayouts::Licitacoes:
        return QStringLiteral("Licitações, Dispensas e Adesão a Registro de Preços");
    case TColareLayouts::AtosPessoal:
        return QStringLiteral("Atos de Pessoal");
    case TColareLayouts::FolhaPagamento:
        return QStringLiteral("Folha de Pagamento");
    case TColareLayouts::RecDesCovid19:
        return QStringLiteral("Receitas e Despesas Covid-19");
    }
    // Reached just for a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new enumerator gets no text.
    return {};
}

// Gives a layout a copy of the shared texts to complete. MsgEnvio, DetalheEnvio, MsgSalvarId,
// TituloLeitor and PrefixoPDFHomologacao, among others, are read by the methods below but not set
// here.
TTextosLayout TextosComunsLayout() {
    TTextosLayout t;
    t.MsgRetifEnvio = QStringLiteral("Erro inesperado no envio dos dados da Solicitação de Retificação.");
    t.DetalheRetifEnvio =
        QStringLiteral("Ocorreu um erro inesperado ao tentar enviar os dados da Solicitação de "
                       "Retificação. O seguinte erro ocorreu:");
    t.MsgRetifSalvar =
        QStringLiteral("Erro inesperado ao salvar o ID gerado pelo Colare na Solicitação de Retificação.");
    t.MsgRetifLog =
        QStringLiteral("Erro inesperado ao salvar o log gerado pelo envio da Solicitação de Retificação.");
    t.MsgRetifAno = QStringLiteral("Solicitação de retificação não enviada.");
    t.Solucao = QStringLiteral(
        "Verifique o que diz a mensagem de erro e se necessário entre entre em contato com o suporte.");
    t.SolucaoLeitor =
        QStringLiteral("Verifique o que diz a mensagem de erro e se necessário entre entre em contato com "
                       "o representante ou suporte.");
    t.FimEnvioOk = QStringLiteral("Transmissão concluída com sucesso.");
    t.FimEnvioErro =
        QStringLiteral("Alguns registros não foram enviados devido inconsistências.Verifique a aba "
                       "\"Log de erros\" para mais detalhes.");
    // This is a copy taken now: a layout that later changes FimEnvioErro changes the end of a
    // first send and of a rectification run, but not that of a resend.
    t.FimReenvioErro = t.FimEnvioErro;
    t.FimRetificacaoOk =
        QStringLiteral("Transmissão concluída com sucesso. ") + TDMLayoutColare::kLineBreak +
        QStringLiteral("É necessário homologar a solicitação de retificação no menu \"Homologar\" "
                       "antes de efetuar o reenvio do cadastro a ser retificado.");
    t.FimHomologacaoOk = QStringLiteral("Homologação concluída com sucesso.");
    t.FimHomologacaoErro =
        QStringLiteral("Alguns registros não foram homologados devido inconsistências.Verifique a "
                       "aba \"Log de erros\" para mais detalhes.");
    t.RotuloColareAnterior = QStringLiteral("Chave ColareAnterior: ");
    t.RotuloChavePDF = QStringLiteral("Chave QUVA: ");
    return t;
}

void TJanelaErrosColarePadrao::Registrar(std::function<std::shared_ptr<IJanelaErrosColare>()> fabrica) {
    FabricaJanela() = std::move(fabrica);
}

// A registered factory may still return null, for example when there is no window to show. The
// text version then takes over, so the caller gets a usable object in each case.
std::shared_ptr<IJanelaErrosColare> TJanelaErrosColarePadrao::Criar() {
    if (FabricaJanela())
        if (auto j = FabricaJanela()())
            return j;
    return std::make_shared<TJanelaErrosTexto>();
}

// What the context brings wins over the global modules, which lets an object work on another
// connection, company or session without touching the globals. A missing connection raises at
// once, before any list or send is tried.
TDMLayoutColare::TDMLayoutColare(QObject *parent, TContextoLayoutColare contexto)
    : TDMBaseZUVGO(parent), m_contexto(std::move(contexto)) {
    m_conexao = m_contexto.Conexao ? m_contexto.Conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr);
    if (!m_conexao)
        throw EZuvError(
            QStringLiteral("A conexão com o banco de dados da contabilidade não está disponível."));
    // With neither a context value nor an open session, m_db keeps its initial value and
    // construction still succeeds.
    if (m_contexto.DB)
        m_db = *m_contexto.DB;
    else if (DMSessao)
        m_db = DMSessao->Cliente().DB();
    for (TFDQuery *q : {&qryVisualizaEnvio, &qryVisualizaReenvio, &qryVisualizaNaoHomologados})
        ConfigurarQuery(*q);
    // The senders rely on this handler: after a status of 300 or more they return without an error
    // of their own, because the handler has already added the error row and shown the window.
    // Capturing this is sound since the request is a member and does not outlive the object.
    RESTRequest.OnHTTPProtocolError = [this](TRESTRequest &r) { RESTRequestHTTPProtocolError(r); };
}

TDMLayoutColare::~TDMLayoutColare() = default;

void TDMLayoutColare::ConfigurarQuery(TFDQuery &q) {
    q.SetConnection(m_conexao);
    // Edits to the rows, such as the ticks or the month and receipt filled in by
    // ListarRegistrosNaoHomologados, stay in memory; no method here applies them to the database.
    // What must be stored is written by separate UPDATE and INSERT statements.
    q.SetCachedUpdates(true);
    // The ticks are edited in rows whose other columns the window never fills.
    q.AddHandler(TDataSetEvent::AfterOpen, [](TClientDataSet &ds) {
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i).SetRequired(false);
    });
}

QDateTime TDMLayoutColare::Agora() const {
    return m_contexto.Agora ? m_contexto.Agora() : QDateTime::currentDateTime();
}

// The pointer is borrowed from the context or the session and may be null when neither has a user.
// InserirLogDB allows for this and leaves the login and name blank.
IUsuario *TDMLayoutColare::Usuario() const {
    if (m_contexto.Usuario)
        return m_contexto.Usuario.get();
    return DMSessao ? DMSessao->UsuarioConectado().get() : nullptr;
}

QString TDMLayoutColare::BaseURLEnvio() const {
    TDMColarePrincipal *s = m_contexto.Sessao ? m_contexto.Sessao : DMColarePrincipal;
    if (!s)
        throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
    return s->Rotas().GetBaseURLEnvio(s->Ambiente());
}

// Unlike BaseURLEnvio, this does not raise without a session: it gives an empty token. A send
// builds its URL first, so the missing session is reported there.
QString TDMLayoutColare::Token() const {
    TDMColarePrincipal *s = m_contexto.Sessao ? m_contexto.Sessao : DMColarePrincipal;
    return s ? s->TokenRepresentacaoSelecionada().Valor : QString();
}

// Hands the caller an open query, owned by the pointer and standing on its first row. Callers read
// it at once and test IsEmpty, since a statement that finds nothing is no error.
std::unique_ptr<TFDQuery> TDMLayoutColare::Abrir(const QString &sql, const QVariantMap &params) {
    auto q = std::make_unique<TFDQuery>(m_conexao);
    q->SetSQL(sql);
    // DB is bound just when the statement names it, so statements without a company column can
    // come through here too. The caller's parameters follow, so they need not include DB.
    if (sql.contains(QLatin1String(":DB")))
        q->SetParam(QStringLiteral("DB"), m_db);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->SetParam(it.key(), it.value());
    q->Open();
    return q;
}

// The two empty results mean different things: nothing says that no row was found, and an empty
// text says that the row exists but its first column is null or blank.
std::optional<QString> TDMLayoutColare::TextoGravado(const QString &sql, const QVariantMap &params) {
    auto q = Abrir(sql, params);
    if (q->IsEmpty())
        return std::nullopt;
    return q->Fields(0).AsString().trimmed();
}

// ---------------------------------------------------------------- lists

void TDMLayoutColare::Listar(TFDQuery &q, const QString &sql, const QString &Mes, const QString &Ano) {
    // A layout says that it lacks a list by returning an empty statement, as TDMRetificacao does
    // for the send and resend lists.
    if (sql.isEmpty())
        throw EZuvError(QStringLiteral("O layout %1 não tem esta lista.").arg(getSiglaLayout()));
    bool okAno = false, okMes = false;
    const int ano = Ano.trimmed().toInt(&okAno);
    const int mes = Mes.trimmed().toInt(&okMes);
    if (!okAno || !okMes || mes < 1 || mes > 12)
        throw EZuvError(QStringLiteral("Mês \"%1\" ou ano \"%2\" inválido.").arg(Mes, Ano));
    q.Close();
    q.SetSQL(sql);
    q.SetParam(QStringLiteral("DB"), m_db);
    // Year and month become one number that sorts by time: March 2021 gives 2021 * 100 + 3 =
    // 202103. This is why the month must lie between 1 and 12; a 13 would give a number that
    // belongs to no period.
    q.SetParam(QStringLiteral("ANOMES"), ano * 100 + mes);
    q.Open();
}

void TDMLayoutColare::ListarRegistrosEnvio(const QString &Mes, const QString &Ano) {
    Listar(qryVisualizaEnvio, SqlVisualizaEnvio(), Mes, Ano);
}

void TDMLayoutColare::ListarRegistrosReenvio(const QString &Mes, const QString &Ano) {
    Listar(qryVisualizaReenvio, SqlVisualizaReenvio(), Mes, Ano);
}

// Matches the court's list of pending sends with the rows of the database. Each line is split into
// id, month, year and receipt, the ids select the rows, and the other three values are then copied
// into the rows found. A line with a bad id becomes an error row and does not stop the rest.
void TDMLayoutColare::ListarRegistrosNaoHomologados(QStringList listaEnvios) {
    TFDQuery &q = qryVisualizaNaoHomologados;
    // A former homologation run leaves its filter on the ticked rows. It is removed before the
    // query is opened again, or the new list would show just rows that are already ticked.
    q.SetFiltered(false);
    q.SetFilter(QString());
    q.Close();

    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    struct TLinha {
        QString Id, Mes, Ano, Recibo;
    };
    QList<TLinha> linhas;
    for (const QString &linha : listaEnvios) {
        const QStringList campos = linha.split(QLatin1Char(';'));
        const QString id = campos.value(0).trimmed();
        if (!digitos.match(id).hasMatch()) {
            AdicionarErro(QStringLiteral("E"), QStringLiteral("Envio não homologado com chave inválida."),
                          QStringLiteral("A lista de envios não homologados do Colare trouxe a linha \"%1\", "
                                         "cuja chave não é um número.")
                              .arg(linha),
                          Textos().Solucao);
            continue;
        }
        // value() gives an empty text for a missing part, so a line such as "123;5" is accepted
        // with a blank year and receipt.
        linhas.append({id, campos.value(1), campos.value(2), campos.value(3)});
    }

    QStringList marcas;
    QVariantMap params;
    // SQL has no empty IN list, so one marker is kept even without ids. Its value is negative,
    // which no id accepted above can be, and the query still opens, so the window gets its
    // columns.
    if (linhas.isEmpty()) {
        marcas << QStringLiteral(":ID0");
        params.insert(QStringLiteral("ID0"), QStringLiteral("-999"));
    } else {
        // Each id travels as a parameter of its own: three lines build "(:ID0, :ID1, :ID2)". The
        // numbering of the markers and of the parameters must stay the same.
        for (int i = 0; i < linhas.size(); ++i) {
            marcas << QStringLiteral(":ID%1").arg(i);
            params.insert(QStringLiteral("ID%1").arg(i), linhas[i].Id);
        }
    }
    q.SetSQL(
        SqlVisualizaNaoHomologados(QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')')));
    q.SetParam(QStringLiteral("DB"), m_db);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.SetParam(it.key(), it.value());
    q.Open();

    // MESREF tells whether the layout's statement has the columns to fill. Without it the rows are
    // shown as the database gave them.
    if (q.IsEmpty() || linhas.isEmpty() || !q.FindField(QStringLiteral("MESREF")))
        return;
    // Locate and Post move the cursor and change rows; with the controls disabled a bound grid
    // does not follow each step. The cursor goes back to the first row before they are enabled
    // again.
    q.DisableControls();
    for (const TLinha &l : linhas) {
        // The court may list sends that this database does not hold, or that the statement leaves
        // out; those lines are passed over without an error.
        if (!q.Locate(CampoIdColare(), l.Id))
            continue;
        q.Edit();
        q.FieldByName(QStringLiteral("MESREF")).SetAsString(l.Mes);
        q.FieldByName(QStringLiteral("ANOREF")).SetAsString(l.Ano);
        q.FieldByName(QStringLiteral("RECIBO")).SetAsString(l.Recibo);
        q.Post();
    }
    q.First();
    q.EnableControls();
}

// ---------------------------------------------------------------- errors

bool TDMLayoutColare::DataObrigatoria(TJson &o, const char *chave, TClientDataSet &q, const char *campo,
                                      const QString &registro) {
    return jsoncolare::DataObrigatoria(o, chave, q, campo, registro, ErroCampo());
}

// Builds the list of commitments from the rows that already hold the court's key of their PDF. The
// PDFs must therefore be uploaded before the body is built, and the query read after that, or the
// commitments are left out.
TJson TDMLayoutColare::EmpenhosComDocumento(TClientDataSet &e, bool de2020, const QString &registro) {
    using namespace jsoncolare;
    TJson empenhos = TJson::array();
    for (e.First(); !e.Eof(); e.Next()) {
        if (Texto(e, "CHAVE_DOCUMENTO_PDF").trimmed().isEmpty())
            continue;
        TJson o = TJson::object();
        o["numeroEmpenho"] = Inteiro(e, "NEMPG");
        // A missing date does not take the commitment out of the list. It raises the error count,
        // and the sender then holds back the whole record, so the incomplete list does not go out.
        DataObrigatoria(o, "dataEmpenho", e, "DATAE", registro);
        o["idDocumentoPDF"] = Utf8(Texto(e, "CHAVE_DOCUMENTO_PDF"));
        if (de2020)
            o["valorEmpenho"] = Numero(e, "VADEM");
        empenhos.push_back(o);
    }
    return empenhos;
}

// The callback captures this object and must not outlive it. Through it the free functions of
// jsoncolare add errors to the record in hand without knowing the layout.
jsoncolare::TErroCampo TDMLayoutColare::ErroCampo() {
    return [this](const QString &Msg, const QString &Detalhe, const QString &Solucao) {
        AdicionarErro(QStringLiteral("E"), Msg, Detalhe, Solucao);
    };
}

// FErros belongs to the record in hand and decides whether it may be sent or stored; FErrosTotal
// belongs to the run and decides its closing message. Both rise even when no log callback is set.
// The sender resets the first for each row and the second once.
void TDMLayoutColare::ContarErro(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                                 const QString &Solucao, const QString &Arquivo) {
    ++FErros;
    ++FErrosTotal;
    if (FAddLog)
        FAddLog(Tipo, Msg, Detalhe, Solucao, Arquivo);
}

// The layout's own code goes into the last column of the row. ContarErro is called directly when
// an error comes from another layout and must keep that layout's code, as in a rectification run.
void TDMLayoutColare::AdicionarErro(const QString &Tipo, const QString &Msg, const QString &Detalhe,
                                    const QString &Solucao) {
    ContarErro(Tipo, Msg, Detalhe, Solucao, getSiglaLayout());
}

// Turns an error reply into the lines of the log and of the window. The status and the shape of
// the reply choose the form: a 412 with a list gets one block per error, any other 412 or a 400
// gets its message, and other codes get the reply as it came.
QStringList TDMLayoutColare::LinhasErroProtocolo(int status, const QString &texto, const TDicaErro412 &dica) {
    std::optional<TJson> retorno;
    // A reply that is not JSON, such as a proxy's HTML page, is expected here: retorno stays empty
    // and the raw text is shown.
    try {
        retorno = TColareJson::Ler(texto);
    } catch (const EColareJson &) {
    }
    QStringList linhas;
    auto objetoOuTexto = [&] {
        linhas << QStringLiteral("Erros: ");
        if (retorno && retorno->is_object() && texto.contains(QLatin1String("message")) &&
            retorno->contains("message"))
            linhas << TColareJson::Escrever((*retorno)["message"]);
        else
            linhas << texto;
    };
    if (status == 412 && retorno && retorno->is_array()) {
        // The number comes from the length of the list, so a reply of two validation errors opens
        // with "Erros encontrados: 2" and is followed by two blocks, each closed by a line of
        // dashes.
        linhas << kTracos << QString() << QStringLiteral("Erros encontrados: %1").arg(retorno->size())
               << QString() << kTracos;
        for (const TJson &e : *retorno) {
            if (e.is_object() && e.contains("schema")) {
                const TJson &schema = e["schema"];
                linhas << QStringLiteral("Pointer: ") +
                              TColareJson::Escrever(schema.is_object() && schema.contains("pointer")
                                                        ? schema["pointer"]
                                                        : TJson());
            }
            const TJson mensagem = e.is_object() && e.contains("message") ? e["message"] : TJson();
            linhas << QStringLiteral("Mensagem: ") + TColareJson::Escrever(mensagem);
            const TJson *ponteiro = nullptr;
            if (e.is_object() && e.contains("schema") && e["schema"].is_object() &&
                e["schema"].contains("pointer"))
                ponteiro = &e["schema"]["pointer"];
            // The hint function gets plain text, while the printed lines get JSON, where a text
            // keeps its quotes. Values of other types are written as JSON, and a missing or null
            // one becomes an empty text.
            auto comoTexto = [](const TJson *v) {
                return !v || v->is_null() ? QString()
                       : v->is_string()   ? QString::fromStdString(v->get<std::string>())
                                          : TColareJson::Escrever(*v);
            };
            // No hint function, or one that finds nothing, adds no "Solução" line; the block then
            // has just the pointer and the message.
            if (auto d = dica ? dica(comoTexto(ponteiro), comoTexto(&mensagem)) : std::nullopt)
                linhas << QStringLiteral("Solução: ") + *d;
            linhas << kTracos << QString();
        }
    } else if (status == 412 || status == 400) {
        objetoOuTexto();
    } else {
        linhas << QStringLiteral("Erros: ") << texto;
    }
    return linhas;
}

// Looks for a hint by a part of the pointer, with regard to letter case. A pointer such as
// "/itemAditivado" with a message containing "array é muito curto" gives the first hint; the same
// pointer with another message gives an empty text and the later entries are not tried.
QString TDMLayoutColare::Solucao412(const QString &ponteiro, const QString &mensagem) {
    struct TDica {
        const char *Ponteiro, *Mensagem, *Dica;
    };
    static const TDica dicas[] = {
        {"itemAditivado", "array é muito curto",
         "Informe os itens do aditivo no Contrato, Aba Aditamentos/Ajustes, Itens Adit."},
        {"precoContratado", "array é muito curto",
         "Importe os itens da licitação para o cadastro do contrato. Na Aba “itens de licitação”"},
        {"publicacao", "elementos duplicados",
         "Termo com mais de uma publicação com as mesmas informações, Aba Termo/Aditamento"},
    };
    // The first pointer that holds decides; its message must hold too.
    for (const TDica &d : dicas)
        if (ponteiro.contains(QLatin1String(d.Ponteiro)))
            return mensagem.contains(QString::fromUtf8(d.Mensagem)) ? QString::fromUtf8(d.Dica) : QString();
    return {};
}

// Runs on an error reply of the shared request and reports it once, as a row of the log and in a
// window. It does not throw: the sender goes on after Execute and learns of the failure from the
// status and from the raised FErros.
void TDMLayoutColare::RESTRequestHTTPProtocolError(TRESTRequest &Sender) {
    const TRESTResponse *resposta = Sender.Response;
    const int status = resposta ? resposta->StatusCode : 0;
    // This exception holds for JSON bodies alone. A PDF upload does not set m_enviandoCorpo, so a
    // 500 answered to it is still reported here.
    if (m_enviandoCorpo && StatusIncerto(status))
        return; // the sender reports it, as a send whose outcome is unknown
    QString texto = resposta ? resposta->Content() : QString();
    // A redirect often has no body that explains it, so the status and the target are put into
    // words and the body, if there is one, follows on a new line.
    if (resposta && !resposta->Local.isEmpty())
        texto = QStringLiteral("O Colare respondeu com o código HTTP %1: %2.")
                    .arg(status)
                    .arg(TTransporteHttp::TextoRedirecionamento(resposta->Local)) +
                (texto.trimmed().isEmpty() ? QString() : kLineBreak + texto);
    std::optional<TJson> enviado;
    // The body shown beside the errors is the one of the record in hand. It is blank during a
    // homologation, and a body that cannot be read leaves that part of the window empty without
    // hiding the errors.
    if (!FJSONEnviado.trimmed().isEmpty()) {
        try {
            enviado = TColareJson::Ler(FJSONEnviado);
        } catch (const EColareJson &) {
        }
    }
    const QStringList linhas =
        LinhasErroProtocolo(status, texto, [this](const QString &ponteiro, const QString &mensagem) {
            return SolucaoErro412(ponteiro, mensagem);
        });

    const TTextosLayout &t = Textos();
    AdicionarErro(QStringLiteral("E"), t.TituloLeitor, linhas.join(kLineBreak), t.SolucaoLeitor);

    // The context's window wins over the registered one. Criar does not return null, so the result
    // is used without a test.
    auto janela = m_contexto.JanelaErros ? m_contexto.JanelaErros : TJanelaErrosColarePadrao::Criar();
    janela->Mostrar(linhas, enviado ? TColareJson::Formatar(*enviado) : QString());
}

// ---------------------------------------------------------------- senders

std::shared_ptr<const TJson> TDMLayoutColare::EnviarCorpo(const QString &URL, TRESTRequestMethod Metodo,
                                                  const QString &JSON, const QString &caminhoId) {
    // Has three ways out: the parsed reply when the court confirmed an id, null when it refused
    // the body, and an exception otherwise. m_podeTerChegado is left behind for the caller and
    // says whether the record may be at the court in spite of the failure; EnviarPrimeiraVez
    // decides by it whether to keep the LOG_DB row.
    try {
        TColareUtils::ConfigurarRequest(RESTClient, RESTRequest, RESTResponse);
        RESTClient.BaseURL = URL;
        RESTRequest.Method = Metodo;
        RESTRequest.AddHeader(QStringLiteral("Authorization"), Token());
        RESTRequest.AddBody(JSON, QStringLiteral("application/json"));
        // Doubt is the starting point: from here on the record counts as possibly received, and
        // just a transport error that says otherwise, a refusal or a valid reply lowers the flag.
        // An unforeseen exception thus keeps the row of the try.
        m_podeTerChegado = true;
        m_enviandoCorpo = true;
        // m_enviandoCorpo silences the handler for uncertain codes and has to be lowered on each
        // way out of Execute. Left up, it would keep a later PDF upload from reporting a 500.
        try {
            RESTRequest.Execute();
        } catch (const ETransporteColare &e) {
            m_enviandoCorpo = false;
            m_podeTerChegado = e.PodeTerChegado();
            throw;
        } catch (...) {
            m_enviandoCorpo = false;
            throw;
        }
        m_enviandoCorpo = false;
        const int status = RESTResponse.StatusCode;
        // This test comes before the one for 300, which also covers 500 and more. In the other
        // order a 503 would be taken for a refusal and the trace of the try would be deleted.
        if (StatusIncerto(status)) {
            // The court's front end answered, not necessarily the court: the record may be there.
            const QString corpo = RESTResponse.Content().trimmed();
            throw EZuvError(QStringLiteral("O Colare respondeu com o código HTTP %1%2; não se sabe se o registro "
                                           "foi recebido.")
                                .arg(status)
                                .arg(RESTResponse.StatusText.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" (") + RESTResponse.StatusText + QLatin1Char(')')) +
                            (corpo.isEmpty() ? QString() : kLineBreak + QStringLiteral("Resposta: ") + corpo.left(2000)));
        }
        if (status >= 300) {
            m_podeTerChegado = false; // the court answered and refused it
            return nullptr;           // the reader has reported it
        }
        // The shared pointer keeps the parsed reply alive for the caller, even when the request
        // and response objects are used again for the next call.
        const std::shared_ptr<const TJson> lida = RESTResponse.JSONCompartilhado();
        const TJson &resposta = *lida;
        // A success without a usable id raises with the flag still up: a 200 with a blank
        // "arquivo.id", or a 201, may mean that the court stored the record, so the next run has
        // to ask.
        if (status != 200 || !TColareJson::ExisteCaminho(resposta, caminhoId) ||
            TColareJson::TextoCaminho(resposta, caminhoId).trimmed().isEmpty())
            throw EZuvError(QStringLiteral("O Colare respondeu com o status %1 sem a chave \"%2\" do envio.")
                                .arg(status)
                                .arg(caminhoId));
        // An id that cannot be stored as it is: the court holds the record, so the try stays
        // "outcome unknown" and the next one looks for it at the court.
        (void)IdDoColare(TColareJson::Caminho(resposta, caminhoId), caminhoId);
        // The outcome is known from here on. The id still has to be stored, which is why the
        // LOG_DB row of the try is deleted by the caller and not here.
        m_podeTerChegado = false;
        return lida;
    } catch (const ETransporteCancelado &) {
        // A cancel passes unchanged, because the run loops catch this type to stop. Wrapped in an
        // EZuvError it would count as an error of one record and the loop would go on to the next.
        throw;
    } catch (const std::exception &e) {
        // The warning is for POST alone, where a repeat could create a second record. A resend is
        // a PUT to an id that exists, so repeating it addresses the same record.
        const QString talvez =
            m_podeTerChegado && Metodo == TRESTRequestMethod::rmPOST
                ? kLineBreak + QStringLiteral("O Colare pode já ter recebido este registro: na próxima "
                                              "transmissão ele será conferido com o Colare antes de ser "
                                              "enviado de novo.")
                : QString();
        throw EZuvError(QStringLiteral("Erro geral ao enviar Json%1%2/%3.")
                            .arg(Textos().SeparadorJson, getSiglaPrestacao(), getSiglaLayout()) +
                        kLineBreak + QStringLiteral("O seguinte erro ocorreu: ") + kLineBreak + Mensagem(e) +
                        talvez);
    }
}

void TDMLayoutColare::EnviarJSON(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON,
                                 QString &Id) {
    // The id is cleared first so that a former value cannot pass for a new one. After a normal
    // return an empty id means that the court refused the body and the handler has reported why.
    Id.clear();
    const QString caminho = QStringLiteral("arquivo.id");
    if (auto r = EnviarCorpo(URL, Metodo, JSON, caminho))
        Id = IdDoColare(TColareJson::Caminho(*r, caminho), caminho);
}

// Uploads one file and gives back the name the court assigned to it. An empty Id on a normal
// return means a refusal already reported; other failures raise. The callers write to the database
// just when the Id is not blank.
void TDMLayoutColare::EnviarPDF(const QString &NomeArquivo, QString &Id) {
    Id.clear();
    try {
        TColareUtils::ConfigurarRequest(RESTClient, RESTRequest, RESTResponse);
        RESTClient.BaseURL = BaseURLEnvio();
        RESTRequest.Resource = TColareRotas::GetRecursoRecepcaoArquivosUpload();
        RESTRequest.Method = TRESTRequestMethod::rmPOST;
        RESTRequest.AddHeader(QStringLiteral("Authorization"), Token());
        RESTRequest.AddFile(QStringLiteral("arquivo"), NomeArquivo, QStringLiteral("multipart/form-data"));
        // As with JSON bodies, the upload counts as received until the transport says that it
        // cannot have been. This changes just the wording of the error, since no LOG_DB row is
        // kept for a file.
        bool chegou = true;
        try {
            try {
                RESTRequest.Execute();
            } catch (const ETransporteColare &e) {
                chegou = e.PodeTerChegado();
                throw;
            }
            // The handler has added the error row and raised FErros, so a run that uploads files
            // while preparing a body will not send that body.
            if (RESTResponse.StatusCode >= 300)
                return;
            const TJson &r = RESTResponse.JSONValue();
            Id = NomeArquivoDoColare(TColareJson::Caminho(r, QStringLiteral("arquivo")));
            if (RESTResponse.StatusCode != 200 || Id.trimmed().isEmpty())
                throw EZuvError(QStringLiteral("O Colare respondeu com o status %1 sem a chave do arquivo.")
                                    .arg(RESTResponse.StatusCode));
        } catch (const ETransporteCancelado &) {
            throw;
        } catch (const std::exception &e) {
            // When the request cannot have reached the court, the error goes on without the remark
            // about a possible copy there.
            if (!chegou)
                throw;
            // No id came back: the row keeps none and the file goes again on the next run, so the
            // court may end up with an extra copy of it, which no record refers to.
            throw EZuvError(Mensagem(e) + kLineBreak +
                            QStringLiteral("O Colare pode já ter recebido o arquivo; ele será enviado de novo na "
                                           "próxima transmissão."));
        }
    } catch (const ETransporteCancelado &) {
        Id.clear();
        throw;
    } catch (const std::exception &e) {
        // Id may already hold a name when a later check fails, for example with a status of 201.
        // It is cleared so that the caller cannot store a name that was not confirmed.
        Id.clear();
        throw EZuvError(QStringLiteral("Erro geral na transmissão do PDF: ") + kLineBreak + NomeArquivo +
                        kLineBreak + QStringLiteral("O seguinte erro ocorreu: ") + kLineBreak + Mensagem(e));
    }
}

QString TDMLayoutColare::GravarTemporario(const QString &nome, const QByteArray &conteudo) {
    // Outside a run there is no folder yet, so one is made on demand; it stays until
    // FinalizarExecucao, the next IniciarExecucao or the end of the object.
    if (!m_pasta)
        IniciarExecucao();
    // The name becomes a path inside the run's folder, so it must hold no slash; the callers turn
    // "12/2021" into "12_2021" first. A second file of the same name in one run replaces the
    // first.
    const QString caminho = QDir(m_pasta->path()).filePath(nome);
    QFile f(caminho);
    // Writing to a QFile is buffered, so a full disk may show up just at the flush. Testing all
    // three steps keeps a truncated PDF from being uploaded.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() ||
        !f.flush())
        throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo temporário \"%1\".").arg(caminho));
    return caminho;
}

// Homologates one send by uploading its stored PDF with a PUT. A refusal of 300 or more returns
// normally with FErros raised by the handler, so HomologarEnvio has to test that counter before it
// counts the row as done.
void TDMLayoutColare::EnviarPDFHomologacao(const QString &chave, const QString &Mes, const QString &Ano,
                                           const QString &Id) {
    const TArquivoPDFColare pdf = PDFHomologacao(chave);
    // The layout may word the key in its own way through ChavePDFAusente; without that function
    // the common label and the key are used.
    if (pdf.Nulo)
        throw EZuvError(
            Textos().PDFHomologacaoAusente + kQuebraLinha +
            (Textos().ChavePDFAusente ? Textos().ChavePDFAusente(chave) : Textos().RotuloChavePDF + chave));
    // The slash of the key is replaced because the name is used as a file name: a key of "12/2021"
    // gives the prefix followed by "12_2021.PDF".
    const QString nome = Textos().PrefixoPDFHomologacao +
                         QString(pdf.Chave).replace(QLatin1Char('/'), QLatin1Char('_')) +
                         QStringLiteral(".PDF");
    QString caminho;
    try {
        caminho = GravarTemporario(nome, pdf.Conteudo);
        TColareUtils::ConfigurarRequest(RESTClient, RESTRequest, RESTResponse);
        RESTClient.BaseURL = BaseURLEnvio();
        RESTRequest.Resource =
            TColareRotas::GetRecursoRecepcaoHomologar(getSiglaPrestacao(), getSiglaLayout(), Mes, Ano, Id);
        RESTRequest.Method = TRESTRequestMethod::rmPUT;
        RESTRequest.AddFile(QStringLiteral("arquivo"), caminho, QStringLiteral("multipart/form-data"));
        RESTRequest.Execute();
        // 300 or more: the reader has reported it; a 200's reply is not needed. Another success
        // status does not confirm the homologation, so it is not counted as one.
        const int status = RESTResponse.StatusCode;
        if (status < 300 && status != 200)
            throw EZuvError(QStringLiteral("O Colare respondeu com o código HTTP %1, sem confirmar a homologação "
                                           "do envio %2.")
                                .arg(status)
                                .arg(Id));
    } catch (const ETransporteCancelado &) {
        throw;
    } catch (const std::exception &e) {
        // An empty path means that the failure came before the temporary file was written; the
        // message then names the file without its folder.
        throw EZuvError(QStringLiteral("Erro geral na transmissão do PDF de Homologação de envio: ") +
                        kLineBreak + (caminho.isEmpty() ? nome : caminho) + kLineBreak +
                        QStringLiteral("O seguinte erro ocorreu: ") + kLineBreak + Mensagem(e));
    }
}

// ---------------------------------------------------------------- documents of a procurement

std::unique_ptr<TFDQuery> TDMLayoutColare::DocumentosLicitacao(int numlic, const QString &codigos) {
    // The codes are placed in the statement as text, because one parameter cannot stand for an IN
    // list; they must be a comma-separated list of numbers written by the program. The order by
    // key matters: ObterIdPDFLicitacao and an upload of the first document alone have to look at
    // the same row.
    return Abrir(
        QStringLiteral("SELECT D.PK_DOCUMENTOS_RTF, D.ID_DOC, D.CHAVE, D.TERMO, M.CODIGO_TCE, M.TITULO, "
                       "D.NOME_ARQDIGITAL_TCE, D.ARQDIGITAL FROM DOCUMENTOS_RTF D "
                       "JOIN MODELO_RTF M ON M.CODIGO = D.TIPO "
                       "WHERE D.DB = :DB AND M.CODIGO_TCE IN (%1) AND UPPER(D.TPARQDIGITAL) = 'PDF' "
                       "AND D.NUMLIC = :NUMLIC ORDER BY D.PK_DOCUMENTOS_RTF")
            .arg(codigos),
        {{QStringLiteral("NUMLIC"), numlic}});
}

// The common upload loop of the documents. The caller supplies the column that holds the court's
// id, a function that names the file of the current row, and one that stores the new id. The query
// must have a column ARQDIGITAL with the content. An exception leaves the loop, but ids stored
// before it remain.
void TDMLayoutColare::EnviarDocumentos(TFDQuery &q, const QString &campoId, bool primeiro, bool forcar,
                                       const std::function<QString(int)> &nome,
                                       const std::function<void(const QString &)> &gravar) {
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // Skipped rows are counted too, so the number given to the naming function is the row's
        // position in the query and stays the same when earlier rows were already sent.
        ++linha;
        const bool enviado = !q.FieldByName(campoId).AsString().trimmed().isEmpty();
        // With primeiro set, just the first row is considered: if it was sent before or has no
        // content the loop ends and no later row takes its place. forcar uploads again a row that
        // already has an id.
        if ((enviado && !forcar) || q.FieldByName(QStringLiteral("ARQDIGITAL")).IsNull()) {
            if (primeiro)
                break;
            continue;
        }
        const QString caminho =
            GravarTemporario(nome(linha), q.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        QString id;
        EnviarPDF(caminho, id);
        // A refused file gives a blank id and nothing is stored, so the row still counts as not
        // sent and is tried again in the next run.
        if (!id.trimmed().isEmpty())
            gravar(id);
        if (primeiro)
            break;
    }
}

void TDMLayoutColare::EnviarDocumentosLicitacao(
    int numlic, const QString &codigos, bool primeiro,
    const std::function<QString(int, int, const QString &)> &nome) {
    // Both callbacks read the query's current row, which EnviarDocumentos moves. They must
    // therefore run during the loop and not be kept for later.
    auto q = DocumentosLicitacao(numlic, codigos);
    EnviarDocumentos(
        *q, QStringLiteral("NOME_ARQDIGITAL_TCE"), primeiro, false,
        [&](int linha) {
            const QString chave = q->FieldByName(QStringLiteral("CHAVE"))
                                      .AsString()
                                      .replace(QLatin1Char('/'), QLatin1Char('_'));
            return nome(linha, q->FieldByName(QStringLiteral("CODIGO_TCE")).AsInteger(), chave);
        },
        [&](const QString &id) {
            // Each id is stored right after its upload, so a failure in a later document does not
            // make this one go up again.
            Conexao()->ExecSQL(
                QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = :ID "
                               "WHERE DB = :DB AND PK_DOCUMENTOS_RTF = :PK"),
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("DB"), DB()},
                 {QStringLiteral("PK"), q->FieldByName(QStringLiteral("PK_DOCUMENTOS_RTF")).AsLargeInt()}});
        });
}

QString TDMLayoutColare::Lugar(const QString &coluna) {
    return SqlInteiroDoTexto(coluna);
}

QString TDMLayoutColare::NumeroPedido(const QString &coluna) {
    // The inner cast drops leading zeros and the outer one gives the text to pad. The CASE lets it
    // run just on texts made of digits, since casting "12/2021" to an integer would fail the whole
    // query.
    const QString inteiro = QStringLiteral("CAST(CAST(TRIM(%1) AS INTEGER) AS VARCHAR(11))").arg(coluna);
    // Numbers get at least four digits: "7" becomes "0007", "00012" becomes "0012" and "12345"
    // stays as it is. MAXVALUE keeps the target length from falling below the number's own,
    // because LPAD cuts a longer text. Other texts are just trimmed.
    return QStringLiteral("CASE WHEN TRIM(%1) SIMILAR TO '[0-9]+' THEN LPAD(%2, MAXVALUE(4, CHAR_LENGTH(%2)), "
                          "'0') ELSE TRIM(%1) END")
        .arg(coluna, inteiro);
}

// Takes the first row alone. When there is no row or no content the result is returned as it was
// built, and the caller recognises it by Nulo, which is cleared just when content was read.
TArquivoPDFColare TDMLayoutColare::ArquivoPDF(TClientDataSet &q) {
    TArquivoPDFColare r;
    q.First();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ARQDIGITAL")).IsNull())
        return r;
    r.Chave = q.FieldByName(QStringLiteral("CHAVE")).AsString();
    r.Conteudo = q.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
    r.Nulo = false;
    return r;
}

// Reads the first document in the order used by the upload. An empty text means either that there
// is no document or that it has not been sent; the two are not told apart.
QString TDMLayoutColare::ObterIdPDFLicitacao(int numlic, const QString &codigos) {
    auto q = DocumentosLicitacao(numlic, codigos);
    return q->IsEmpty() ? QString()
                        : q->FieldByName(QStringLiteral("NOME_ARQDIGITAL_TCE")).AsString().trimmed();
}

// ---------------------------------------------------------------- documents of a contract

std::unique_ptr<TFDQuery> TDMLayoutColare::DocumentosContrato(const QString &codigo, int codigoTce,
                                                              const std::optional<QString> &termo,
                                                              const QString &titulo) {
    QVariantMap params{{QStringLiteral("CHAVE"), codigo}, {QStringLiteral("TCE"), codigoTce}};
    // The missing term needs its own condition, because in SQL a comparison with NULL matches no
    // row. Without termo just documents that carry no term are found; with it, just those of that
    // term.
    QString condicao = QStringLiteral("D.TERMO IS NULL ");
    if (termo) {
        condicao = QStringLiteral("D.TERMO = :TERMO ");
        params.insert(QStringLiteral("TERMO"), *termo);
    }
    if (!titulo.isEmpty()) {
        condicao += QStringLiteral("AND UPPER(M.TITULO) LIKE :TITULO ");
        // Both sides are in capitals and the title may stand anywhere: "ata" becomes "%ATA%". An
        // empty title adds no condition.
        params.insert(QStringLiteral("TITULO"), QLatin1Char('%') + titulo.toUpper() + QLatin1Char('%'));
    }
    return Abrir(
        QStringLiteral("SELECT D.PK_DOCUMENTOS_RTF, D.ID_DOC, D.CHAVE, D.TERMO, M.CODIGO_TCE, M.TITULO, "
                       "D.NOME_ARQDIGITAL_TCE, D.ARQDIGITAL FROM DOCUMENTOS_RTF D "
                       "JOIN MODELO_RTF M ON M.CODIGO = D.TIPO "
                       "WHERE D.DB = :DB AND D.CHAVE = :CHAVE AND ") +
            condicao +
            QStringLiteral("AND UPPER(D.TPARQDIGITAL) = 'PDF' AND M.CODIGO_TCE = :TCE "
                           "ORDER BY D.PK_DOCUMENTOS_RTF"),
        params);
}

// Must be called with the same code, term and title as the upload, so that it reads the id of the
// document that was sent.
QString TDMLayoutColare::IdDocumentoContrato(const QString &codigo, int codigoTce,
                                             const std::optional<QString> &termo, const QString &titulo) {
    auto q = DocumentosContrato(codigo, codigoTce, termo, titulo);
    return q->IsEmpty() ? QString()
                        : q->FieldByName(QStringLiteral("NOME_ARQDIGITAL_TCE")).AsString().trimmed();
}

void TDMLayoutColare::EnviarDocumentosContrato(TFDQuery &q, bool primeiro,
                                               const std::function<QString(int)> &nome) {
    // The update uses the key of the row the query stands on, so q has to be the query that is
    // being walked and must select PK_DOCUMENTOS_RTF, as DocumentosContrato does.
    EnviarDocumentos(q, QStringLiteral("NOME_ARQDIGITAL_TCE"), primeiro, false, nome, [&](const QString &id) {
        m_conexao->ExecSQL(
            QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = :ID "
                           "WHERE DB = :DB AND PK_DOCUMENTOS_RTF = :PK"),
            {{QStringLiteral("ID"), id},
             {QStringLiteral("DB"), m_db},
             {QStringLiteral("PK"), q.FieldByName(QStringLiteral("PK_DOCUMENTOS_RTF")).AsLargeInt()}});
    });
}

// Sends just the first document of the contract, and does nothing when that one already has an id.
// The query is captured by reference so that the name is taken from the current row.
void TDMLayoutColare::EnviarPDFContrato(const QString &codigo) {
    auto q = DocumentosContrato(codigo, 21);
    EnviarDocumentosContrato(*q, true, [&](int) {
        return QStringLiteral("CONTRATO_") + SemBarra(q->FieldByName(QStringLiteral("CHAVE")).AsString()) +
               QStringLiteral(".PDF");
    });
}

// Uploads one of the two PDFs of a commitment. The flag publicacao picks the content column and
// the id column together, and IdPDFEmpenho repeats the choice of the id column, so a change has to
// be made in both.
void TDMLayoutColare::EnviarPDFEmpenho(int pkemp, bool publicacao) {
    const QString blob = publicacao ? QStringLiteral("PDF_PUB_COLARE") : QStringLiteral("DOCUMENTO");
    const QString campoId =
        publicacao ? QStringLiteral("CHAVE_PDF_PUB_COLARE") : QStringLiteral("CHAVE_DOCUMENTO_PDF");
    // The chosen content column is renamed to ARQDIGITAL, the name that EnviarDocumentos reads.
    // The column names come from the constants above; the key travels as a parameter.
    auto q = Abrir(
        QStringLiteral("SELECT D.PKEMP, DD.EMPRESA, D.TPEM, D.DATAE, D.VADEM, D.NEMPG, D.%1 AS ARQDIGITAL, "
                       "D.%2 FROM DESPES D JOIN DESDIS DD ON DD.DB = D.DB AND DD.FICHA = D.FICHA "
                       "WHERE D.DB = :DB AND D.PKEMP = :PKEMP AND D.%1 IS NOT NULL")
            .arg(blob, campoId),
        {{QStringLiteral("PKEMP"), pkemp}});
    EnviarDocumentos(
        *q, campoId, true, false,
        [&](int) {
            // For NEMPG 15 and TPEM "X" the name is "EMPENHO_15_X.PDF", or "EMPENHO_PUB_15_X.PDF"
            // for the publication. The two prefixes keep both files of one commitment apart in the
            // run's folder.
            return (publicacao ? QStringLiteral("EMPENHO_PUB_") : QStringLiteral("EMPENHO_")) +
                   q->FieldByName(QStringLiteral("NEMPG")).AsString() + QLatin1Char('_') +
                   q->FieldByName(QStringLiteral("TPEM")).AsString().trimmed() + QStringLiteral(".PDF");
        },
        [&](const QString &id) {
            m_conexao->ExecSQL(
                QStringLiteral("UPDATE DESPES SET %1 = :ID WHERE DB = :DB AND PKEMP = :PKEMP").arg(campoId),
                {{QStringLiteral("ID"), id}, {QStringLiteral("DB"), m_db}, {QStringLiteral("PKEMP"), pkemp}});
        });
}

// The condition is joined to the statement as text and its values come in params; it has to refer
// to the table as D. Commitments that already have an id are selected too, but EnviarPDFEmpenho
// passes over them.
void TDMLayoutColare::EnviarPDFsEmpenhosContrato(const QString &condicao, const QVariantMap &params) {
    auto q = Abrir(
        QStringLiteral("SELECT D.PKEMP FROM DESPES D WHERE D.DB = :DB AND D.DOCUMENTO IS NOT NULL AND ") +
            condicao + QStringLiteral(" ORDER BY D.PKEMP"),
        params);
    for (q->First(); !q->Eof(); q->Next())
        EnviarPDFEmpenho(q->FieldByName(QStringLiteral("PKEMP")).AsInteger(), false);
}

QString TDMLayoutColare::IdPDFEmpenho(int pkemp, bool publicacao) {
    const QString campo =
        publicacao ? QStringLiteral("CHAVE_PDF_PUB_COLARE") : QStringLiteral("CHAVE_DOCUMENTO_PDF");
    auto q = Abrir(QStringLiteral("SELECT %1 FROM DESPES WHERE DB = :DB AND PKEMP = :PKEMP").arg(campo),
                   {{QStringLiteral("PKEMP"), pkemp}});
    return q->IsEmpty() ? QString() : q->FieldByName(campo).AsString().trimmed();
}

// ---------------------------------------------------------------- LOG_DB

void TDMLayoutColare::InserirLogDB(const QString &Mes, const QString &Ano, const QString &Id,
                                   const QString &chave, const QString &tabela,
                                   const std::optional<QString> &IdAnterior) {
    // Without an id there is nothing to record: the row exists to tie the record's key to the id
    // the court gave it.
    if (Id.trimmed().isEmpty())
        return;
    const TTextosLayout &t = Textos();
    const IUsuario *u = Usuario();
    const QString &br = kLineBreak;
    // The presence of the former id decides between the two texts and between the actions
    // "INCLUIU" and "ALTEROU". A former id that is present but blank still counts as a resend.
    const bool reenvio = IdAnterior.has_value();
    QString log = QStringLiteral("Usuário Login: ") + (u ? u->Login() : QString()) + br +
                  QStringLiteral("Usuário Nome: ") + (u ? u->Nome() : QString()) + br + br +
                  t.LinhaLayoutLog + br;
    const QString data = Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!reenvio) {
        log += QStringLiteral("Tipo Envio: Inicial ") + br + QStringLiteral("Mês Envio: ") + Mes + br +
               QStringLiteral("Ano Envio: ") + Ano + br + t.LinhasChaveLog(chave) +
               QStringLiteral("Data Envio: ") + data + br + QStringLiteral("Chave Colare: ") + Id;
    } else {
        log += QStringLiteral("Tipo Envio: Reenvio ") + br + QStringLiteral("Mês Reenvio: ") + Mes + br +
               QStringLiteral("Ano Reenvio: ") + Ano + br + t.LinhasChaveLog(chave) +
               QStringLiteral("Data Reenvio: ") + data + br + t.RotuloColareAnterior + *IdAnterior + br +
               QStringLiteral("Chave Colare: ") + Id;
    }
    GravarLogDB(reenvio ? QStringLiteral("ALTEROU") : QStringLiteral("INCLUIU"), tabela, log);
}

void TDMLayoutColare::GravarLogDB(const QString &acao, const QString &tabela, const QString &log) {
    // The audit row of a send tells what was sent (a reason as typed, the court's texts): a character
    // the database's code page has not is kept as '?', so the row is never refused for it.
    m_conexao->ExecSQL(
        QStringLiteral("INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG) "
                       "VALUES (TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 30)), :ACAO, :TABELA, :LOG)"),
        {{QStringLiteral("USUARIO"), QStringLiteral("COLARE")},
         {QStringLiteral("ACAO"), acao},
         {QStringLiteral("TABELA"), tabela},
         {QStringLiteral("LOG"), NoWindows1252(log)}});
}

// ---------------------------------------------------------------- sends of unknown outcome

QString TDMLayoutColare::ChaveEnvioIncerto(const QString &chave) const {
    // The layout's codes come before the key, so equal keys of different layouts stay apart: a
    // request with key 123 is kept as "LIC/RETIFICAHOMOLOG:123". Writing and reading both go
    // through here, so a text cut at 100 characters still matches itself.
    return (getSiglaPrestacao() + QLatin1Char('/') + getSiglaLayout() + QLatin1Char(':') + chave).left(100);
}

// Reads back the newest open try of a record, or nothing when there is none. The month, year and
// body of that try are needed, and not those of the present run, because the court filed the
// record under what went out then.
std::optional<TDMLayoutColare::TEnvioIncerto> TDMLayoutColare::LerEnvioIncerto(const QString &tabela,
                                                                            const QString &chave) {
    auto q = Abrir(QStringLiteral("SELECT PK_LOG_DB, LOG FROM LOG_DB WHERE DB = :DB AND USUARIO = 'COLARE' "
                                  "AND ACAO = :ACAO AND TABELA = :TABELA AND CHAVE = :CHAVE "
                                  "ORDER BY PK_LOG_DB DESC"),
                   {{QStringLiteral("ACAO"), kAcaoEnvioIncerto},
                    {QStringLiteral("TABELA"), tabela},
                    {QStringLiteral("CHAVE"), ChaveEnvioIncerto(chave)}});
    if (q->IsEmpty())
        return std::nullopt;
    TEnvioIncerto e;
    e.Pk = q->FieldByName(QStringLiteral("PK_LOG_DB")).AsLargeInt();
    // Takes apart the text written by GravarEnvioIncerto, line by line; the labels here and there
    // must agree. The offsets are the lengths of the labels: 11 for "Ano Envio: " and 6 for "Json:
    // ".
    for (const QString &linha : q->FieldByName(QStringLiteral("LOG")).AsString().split(kLineBreak)) {
        // "Mês" as the database's character set gives it back
        static const QRegularExpression mes(QStringLiteral("^M\\S{1,3}s Envio: (.*)$"));
        if (const auto m = mes.match(linha); m.hasMatch())
            e.Mes = m.captured(1).trimmed();
        else if (linha.startsWith(QLatin1String("Ano Envio: ")))
            e.Ano = linha.mid(11).trimmed();
        else if (linha.startsWith(QLatin1String("Json: ")))
            e.Corpo = linha.mid(6);
    }
    return e;
}

// Has to be called before the POST, so that a program that stops in the middle of the request
// still leaves a trace. The returned key identifies the row for ApagarEnvioIncerto once the
// outcome is settled.
qint64 TDMLayoutColare::GravarEnvioIncerto(const QString &tabela, const QString &chave, const QString &Mes,
                                           const QString &Ano, const QString &json) {
    const QString &br = kLineBreak;
    QString corpo = json;
    // The reader splits the text into lines and takes the body from one of them, so the body must
    // not hold a line break. In JSON a break between values is mere white space, and a space in
    // its place does not change the content.
    corpo.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString log = QStringLiteral("Envio sem resposta do Colare (o Colare pode já ter recebido o registro)") +
                        br + Textos().LinhaLayoutLog + br + QStringLiteral("Mês Envio: ") + Mes + br +
                        QStringLiteral("Ano Envio: ") + Ano + br + QStringLiteral("Data Envio: ") +
                        Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + br + QStringLiteral("Json: ") +
                        corpo;
    // The key is fetched before the INSERT because the caller needs it to delete exactly this row
    // later.
    const qint64 novo = m_conexao->ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")).toLongLong();
    m_conexao->ExecSQL(QStringLiteral("INSERT INTO LOG_DB (PK_LOG_DB, DB, USUARIO, ACAO, TABELA, CHAVE, LOG) "
                                      "VALUES (:PK, :DB, 'COLARE', :ACAO, :TABELA, :CHAVE, :LOG)"),
                       {{QStringLiteral("PK"), novo},
                        {QStringLiteral("DB"), m_db},
                        {QStringLiteral("ACAO"), kAcaoEnvioIncerto},
                        {QStringLiteral("TABELA"), tabela},
                        {QStringLiteral("CHAVE"), ChaveEnvioIncerto(chave)},
                        {QStringLiteral("LOG"), log}});
    return novo;
}

void TDMLayoutColare::ApagarEnvioIncerto(qint64 pk) {
    // The condition on ACAO limits the deletion to rows of open tries: a wrong key cannot remove
    // an ordinary audit row of a send.
    m_conexao->ExecSQL(
        QStringLiteral("DELETE FROM LOG_DB WHERE DB = :DB AND PK_LOG_DB = :PK AND ACAO = :ACAO"),
        {{QStringLiteral("DB"), m_db}, {QStringLiteral("PK"), pk}, {QStringLiteral("ACAO"), kAcaoEnvioIncerto}});
}

// Searches the court for a record that went out without an answer. First the pending sends of the
// same layout and period are collected, then the body kept for each one is compared with the body
// that was sent. Nothing is returned just when the search ran to its end without a match, since
// the caller then posts again; a failed search raises.
std::optional<TDMLayoutColare::TEnvioAchado> TDMLayoutColare::ProcurarNoColare(const TEnvioIncerto &envio) {
    const QString spc = getSiglaPrestacao(), slp = getSiglaLayout();
    auto falha = [](const QString &motivo) {
        return EZuvError(QStringLiteral("Uma transmissão anterior deste registro ficou sem resposta e o Colare "
                                        "pode já ter recebido o registro, mas não foi possível conferir (%1). "
                                        "O registro não foi enviado de novo, para não ficar duplicado no "
                                        "Colare: transmita-o mais tarde.")
                             .arg(motivo));
    };
    TDMColarePrincipal *s = m_contexto.Sessao ? m_contexto.Sessao : DMColarePrincipal;
    if (!s)
        throw falha(QStringLiteral("a sessão do Colare não está aberta"));
    TJson enviado;
    try {
        // The stored body is parsed before the court is asked: without a whole body there is
        // nothing to compare, and a guess could lead to a duplicate.
        enviado = TColareJson::Ler(envio.Corpo);
    } catch (const EColareJson &) {
        throw falha(QStringLiteral("o corpo enviado não foi guardado inteiro"));
    }
    // The court's list of sends not yet homologated holds a send just made.
    const QString municipio = m_contexto.CodigoMunicipio ? m_contexto.CodigoMunicipio()
                              : DMSessao                 ? DMSessao->Cliente().CIDADE_IBGE()
                                                         : QString();
    // The search uses its own client, request and response. The shared request would call the
    // error handler on a failure, while here a failure has to become the exception built by falha.
    TRESTClient cliente;
    TRESTRequest pedido;
    TRESTResponse resposta;
    TColareUtils::ConfigurarRequest(cliente, pedido, resposta);
    cliente.CABundle = s->Rotas().CABundle();
    cliente.CertificadoCliente = s->CertificadoCliente();
    cliente.LimiteResposta = s->Rotas().Configuracao().LimiteResposta();
    cliente.VelocidadeMinima = s->Rotas().Configuracao().VelocidadeMinima();
    cliente.TempoVelocidadeMinimaSeg = s->Rotas().Configuracao().TempoVelocidadeMinima();
    cliente.PermiteHttp = true; // the settings may name the web service as plain http
    cliente.BaseURL = s->Rotas().GetBaseURLEnviosNaoHomologados(municipio);
    QList<TEnvioAchado> ids;
    try {
        pedido.Execute();
        if (resposta.StatusCode != 200)
            throw EZuvError(QStringLiteral("a lista de envios respondeu com o código HTTP %1%2")
                                .arg(resposta.StatusCode)
                                .arg(resposta.Local.isEmpty()
                                         ? QString()
                                         : QStringLiteral(": ") + TTransporteHttp::TextoRedirecionamento(resposta.Local)));
        const TJson &lista = resposta.JSONValue();
        auto ler = [&](const TJson &e) {
            if (!e.is_object())
                return;
            auto campo = [&](const char *nome) { return e.contains(nome) ? TColareJson::Texto(e[nome]).trimmed() : QString(); };
            // Periods are compared as numbers, so "03" from the stored try equals 3 or "3" from
            // the court.
            const bool mesmoPeriodo = campo("mesReferencia").toInt() == envio.Mes.toInt() &&
                                      campo("anoReferencia").toInt() == envio.Ano.toInt();
            static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
            if (campo("siglaPrestacaoDeContas") != spc || campo("siglaLayout") != slp || !mesmoPeriodo ||
                !e.contains("id"))
                return;
            // An id of the period that cannot be stored may be ours: it cannot be checked.
            const QString id = IdDoColare(e["id"], QStringLiteral("id"));
            if (digitos.match(id).hasMatch())
                ids.append({id, campo("recibo")});
        };
        // The reply may be a list or one object; both go through the same reading.
        if (lista.is_array())
            for (const TJson &e : lista)
                ler(e);
        else
            ler(lista);
    } catch (const ETransporteCancelado &) {
        throw;
    } catch (const std::exception &e) {
        throw falha(Mensagem(e));
    }
    // The body the court keeps for each of them, against the one that went out.
    const nlohmann::json nosso = nlohmann::json::parse(enviado.dump());
    for (const TEnvioAchado &achado : ids) {
        std::shared_ptr<IWebRequestResponse> r;
        try {
            r = TColareTransmissor(s).ConsultarJSONEnviado(spc, slp, envio.Mes, envio.Ano, achado.Id);
        } catch (const EColareHTTPProtocolo &) {
            continue; // not one the court shows
        } catch (const ETransporteCancelado &) {
            throw;
        } catch (const std::exception &e) {
            throw falha(Mensagem(e));
        }
        try {
            // The first equal body wins. Two records with the same content in the same period
            // cannot be told apart by this test.
            if (nlohmann::json::parse(TColareJson::Ler(r->Content()).dump()) == nosso)
                return achado;
        } catch (const std::exception &) {
            // a body that does not read is not ours
        }
    }
    return std::nullopt;
}

// Makes a first send that can be repeated after a lost answer. On return a filled id means that
// the court holds the record, and incerto is the LOG_DB row the caller must delete after storing
// that id. An empty id with incerto at 0 means a refusal.
void TDMLayoutColare::EnviarPrimeiraVez(const QString &tabela, const QString &chave, const QString &Mes,
                                        const QString &Ano, const QString &json,
                                        const std::function<void()> &enviar, QString &id, QString &recibo,
                                        qint64 &incerto) {
    incerto = 0;
    // An open try is settled before a new one is made. If the court has the record, its id and
    // receipt are taken over and no POST goes out; if not, the old row is deleted. A failed search
    // leaves by exception and keeps the row for the next run.
    if (const auto anterior = LerEnvioIncerto(tabela, chave)) {
        if (const auto achado = ProcurarNoColare(*anterior)) {
            id = achado->Id;
            recibo = achado->Recibo;
            // The old row is not deleted yet: should storing the id fail, the next run finds the
            // try again and recovers the same id.
            incerto = anterior->Pk;
            return;
        }
        ApagarEnvioIncerto(anterior->Pk);
    }
    incerto = GravarEnvioIncerto(tabela, chave, Mes, Ano, json);
    // Lowered here because enviar may fail before EnviarCorpo reaches the request, and a value
    // left by the former record would then keep a row for something that never went out.
    m_podeTerChegado = false;
    try {
        enviar();
    } catch (...) {
        // With the outcome known the row goes away, and std::exchange sets incerto to 0 so that
        // the caller neither deletes it again nor warns of a record in doubt. After a 503 the flag
        // is up, the row stays and incerto keeps its key.
        if (!m_podeTerChegado)
            ApagarEnvioIncerto(std::exchange(incerto, 0));
        throw;
    }
    // A refusal comes back without an exception, so it needs its own test. After a 412 the id is
    // blank and the flag is down, and the row is deleted.
    if (id.trimmed().isEmpty() && !m_podeTerChegado)
        ApagarEnvioIncerto(std::exchange(incerto, 0)); // refused by the court
}

// ---------------------------------------------------------------- runs

void TDMLayoutColare::IniciarExecucao() {
    // The six X are replaced by QTemporaryDir with characters that make the name unique. Assigning
    // a new folder destroys a former one with its files, so paths given out earlier stop being
    // valid.
    m_pasta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("zuvgo-colare-XXXXXX")));
    if (!m_pasta->isValid()) {
        m_pasta.reset();
        throw EZuvError(QStringLiteral("Não foi possível criar a pasta temporária do envio ao Colare."));
    }
}

void TDMLayoutColare::FinalizarExecucao() {
    // Destroying the QTemporaryDir removes the folder and the PDFs in it, so no request may still
    // need a file at this point.
    m_pasta.reset();
}

void TDMLayoutColare::FiltrarMarcados(TFDQuery &q, const QString &campo) {
    if (!q.Active())
        throw EZuvError(
            QStringLiteral("A lista de registros do layout %1 não foi aberta.").arg(getSiglaLayout()));
    // A tick just made may still be in an unposted edit; leaving edit mode first stores it in the
    // row, so the filter sees it.
    q.CheckBrowseMode();
    q.SetFiltered(false);
    // The run walks the filtered list, so what the filter hides is not sent. The filter stays on
    // after the run and is removed or replaced by the next one.
    q.SetFilter(campo + QStringLiteral(" = 'S' "));
    q.SetFiltered(true);
    q.First();
}

void TDMLayoutColare::TransmitirJSON(const QString &Mes, const QString &Ano) {
    // The empty optional marks a first send: it selects the POST, the texts of a first send and
    // the protection against duplicates in Enviar.
    Enviar(qryVisualizaEnvio, Mes, Ano, std::nullopt, {});
}

void TDMLayoutColare::RetransmitirJSON(const QString &Mes, const QString &Ano, const QString &TipoReenvio,
                                       const QString &MotivoReenvio) {
    Enviar(qryVisualizaReenvio, Mes, Ano, TipoReenvio, MotivoReenvio);
}

// The first send (no resend type: POST) and the resend (PUT to the row's current court id).
void TDMLayoutColare::Enviar(TFDQuery &q, const QString &Mes, const QString &Ano,
                             const std::optional<QString> &Tipo, const QString &Motivo) {
    // Handles one row per turn: build the body, send it, store the id, write the log. An error
    // ends the work on its row and the loop goes on; a cancel ends the loop. The closing box is
    // shown once, after the last row.
    const TTextosLayout &t = Textos();
    const bool reenvio = Tipo.has_value();
    const QString &msg = reenvio ? t.MsgReenvio : t.MsgEnvio;
    const QString &detalhe = reenvio ? t.DetalheReenvio : t.DetalheEnvio;
    // Comes before the folder is made, so a list that was not opened raises while there is nothing
    // yet to clean up.
    FiltrarMarcados(q, QStringLiteral("ENVIAR"));
    IniciarExecucao();
    // Declared after IniciarExecucao so that it undoes a setup that succeeded. It runs on every
    // way out, including an exception, and also forgets the last body.
    TExecucao fim([this] {
        FJSONEnviado.clear();
        FinalizarExecucao();
    });
    FErrosTotal = 0;
    const int ano = Ano.trimmed().toInt();
    const QString tipo = Tipo.value_or(QString());
    int enviados = 0;
    bool cancelado = false, talvez = false;
    for (; !q.Eof() && !cancelado; q.Next()) {
        // Both values belong to the former row. An old error count would block this row, and an
        // old body would be shown beside an error that is not about it.
        FErros = 0;
        FJSONEnviado.clear();
        QString id;
        // Read from the list before the send: it is the address of a resend, the value the stored
        // id is checked against in a first send, and the former id written in the log.
        const QString anterior = q.FieldByName(CampoIdColare()).AsString().trimmed();
        qint64 incerto = 0; // the LOG_DB row of a first send not yet settled
        try {
            const QString json = ano < 2020 ? MontaJSON2019(q, tipo, Motivo) : MontaJSON2020(q, tipo, Motivo);
            // Building a body may record errors without throwing, for example a mandatory date
            // that is missing, so the count is tested as well. A blank body without errors passes
            // over the row in silence.
            if (!json.trimmed().isEmpty() && FErros == 0) {
                FJSONEnviado = json;
                if (!reenvio) {
                    // An earlier try went out without an answer: the court is asked before a second POST.
                    const QString tabela = TabelaQUVA(q), chave = ChaveRegistro(q);
                    // The list may be older than another desk's send of the same row: the court
                    // must not get it twice, nor the row lose the id the court gave that send.
                    if (const auto gravado = IdColareGravado(chave); gravado && gravado->trimmed() != anterior)
                        throw EZuvError(
                            gravado->trimmed().isEmpty()
                                ? QStringLiteral("O registro foi alterado por outro usuário depois da "
                                                 "listagem e não foi enviado. Liste os registros novamente.")
                                : QStringLiteral("O registro já foi enviado ao Colare por outro usuário depois "
                                                 "da listagem (ID %1 gravado no banco de dados) e não foi "
                                                 "enviado de novo. Liste os registros novamente.")
                                      .arg(gravado->trimmed()));
                    const QString url = BaseURLEnvio() + TColareRotas::GetRecursoRecepcaoEnviar(
                                                             getSiglaPrestacao(), getSiglaLayout(), Mes, Ano);
                    QString recibo;
                    // The POST is handed over as a function because it may not be needed: when an
                    // earlier try is found at the court, id and recibo are filled from there.
                    EnviarPrimeiraVez(
                        tabela, chave, Mes, Ano, json,
                        [&] { EnviarJSON(url, TRESTRequestMethod::rmPOST, json, id); }, id, recibo, incerto);
                } else {
                    const QString url = BaseURLEnvio() + TColareRotas::GetRecursoRecepcaoAlterar(
                                                             getSiglaPrestacao(), getSiglaLayout(), Mes, Ano,
                                                             anterior);
                    // Lowered before each resend for the same reason as in a first send. No LOG_DB
                    // row is kept here, since a repeated PUT names the record it changes.
                    m_podeTerChegado = false;
                    EnviarJSON(url, TRESTRequestMethod::rmPUT, json, id);
                }
            }
        } catch (const ETransporteCancelado &) {
            // The user stopped the run: the records after this one are not sent either.
            cancelado = true;
            // incerto still holds a key just when a try was written and its outcome is open. A
            // cancel before that, for example while files were uploaded, gives no warning.
            talvez = incerto != 0;
        } catch (const std::exception &e) {
            QString texto = Mensagem(e), solucao = t.Solucao;
            // Nothing of the text is lost: all that follows the first ";" is the guidance.
            if (const qsizetype i = texto.indexOf(QLatin1Char(';')); !reenvio && t.SolucaoNoErroEnvio && i >= 0) {
                // For a message such as "CPF inválido;Corrija o cadastro" the log shows "CPF
                // inválido" as the error and "Corrija o cadastro" as the solution. Just layouts
                // that ask for it, and just first sends, are split this way.
                solucao = texto.mid(i + 1);
                texto.truncate(i);
            }
            AdicionarErro(QStringLiteral("E"), msg, detalhe + kLineBreak + texto, solucao);
        }
        // After a cancel, a refusal or an error there is no confirmed id to store. In a for loop
        // continue still runs q.Next(), so the walk goes on unless it was cancelled.
        if (cancelado || id.trimmed().isEmpty() || FErros != 0)
            continue;
        const QString chave = ChaveRegistro(q);
        try {
            // The order matters: the id is stored first and the try is deleted after it. If
            // storing fails, the LOG_DB row remains, and the next first send finds the record at
            // the court instead of posting it again.
            SalvarIdColare(chave, id);
            ++enviados;
            if (incerto)
                ApagarEnvioIncerto(incerto); // settled: the row holds the court's id
        } catch (const std::exception &e) {
            // The court holds the record already: its id must not be lost, or the next run sends again.
            AdicionarErro(
                QStringLiteral("E"), t.MsgSalvarId,
                DetalheRegistro(t.DetalheSalvarId, RotuloSalvarId(q, reenvio), e) + kLineBreak +
                    QStringLiteral("O Colare já guarda este registro com o ID %1, que não foi gravado "
                                   "no banco de dados (o ID está no log do envio). Não envie o "
                                   "registro de novo: informe este ID ao suporte.")
                        .arg(id),
                t.Solucao);
        }
        // The log has a try block of its own: its failure is reported but leaves the stored id and
        // the count of sent records as they are. It is also written when storing the id failed, so
        // the id can be recovered from it.
        try {
            InserirLogDB(Mes, Ano, id, chave, TabelaQUVA(q),
                         reenvio ? std::optional<QString>(anterior) : std::nullopt);
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgLog, DetalheRegistro(t.DetalheLog, RotuloRegistro(q), e),
                          t.Solucao);
        }
    }
    // A resend passes false for the doubt about the record in hand, because repeating it creates
    // no second record. FErrosTotal is the count of the whole run; FErros would tell just of the
    // last row.
    if (cancelado)
        TDialogsFactory::Warning(
            reenvio ? TextoCancelamento(QStringLiteral("Reenvio cancelado pelo usuário: %1 registro(s) reenviado(s) "
                                                       "antes do cancelamento."),
                                        enviados, QStringLiteral(" Os demais não foram reenviados."), false,
                                        FErrosTotal > 0)
                    : TextoCancelamento(QStringLiteral("Transmissão cancelada pelo usuário: %1 registro(s) "
                                                       "enviado(s) antes do cancelamento."),
                                        enviados, QStringLiteral(" Os demais não foram enviados."), talvez,
                                        FErrosTotal > 0));
    else if (FErrosTotal == 0)
        TDialogsFactory::Info(t.FimEnvioOk);
    else
        TDialogsFactory::Error(reenvio ? t.FimReenvioErro : t.FimEnvioErro);
}

void TDMLayoutColare::TransmitirJSON_SolicitacaoRetificacao(const QString &Mes, const QString &Ano,
                                                            const QString &TipoRetificacao,
                                                            const QString &MotivoRetificacao) {
    // Asks the court, for each ticked row of the resend list, to open a homologated send for
    // rectification. The request is sent and stored through a TDMRetificacao, while this object
    // supplies the rows, the texts and the counters. The resend itself is a separate run, made
    // after the request has been homologated.
    const TTextosLayout &t = Textos();
    TFDQuery &q = qryVisualizaReenvio;
    FiltrarMarcados(q, QStringLiteral("ENVIAR"));
    IniciarExecucao();
    // The closing action also destroys the rectification object, whose log callback captures this
    // run's object.
    TExecucao fim([this] {
        FJSONEnviado.clear();
        FDMRetificacao.reset();
        FinalizarExecucao();
    });
    FDMRetificacao = std::make_unique<TDMRetificacao>(nullptr, m_contexto);
    // The request's court errors count as this run's errors.
    FDMRetificacao->SetAddLog(
        [this](const QString &Tipo, const QString &Msg, const QString &Detalhe, const QString &Solucao,
               const QString &Arquivo) { ContarErro(Tipo, Msg, Detalhe, Solucao, Arquivo); });
    FErrosTotal = 0;
    const int ano = Ano.trimmed().toInt();
    int enviadas = 0;
    bool cancelado = false, talvez = false;
    for (; !q.Eof() && !cancelado; q.Next()) {
        FErros = 0;
        FJSONEnviado.clear();
        QString id, recibo;
        const QString idEnvio = q.FieldByName(CampoIdColare()).AsString().trimmed();
        const QDateTime dataEnvio = q.FieldByName(QStringLiteral("DTENVIO_TCE")).AsDateTime();
        // Requests exist here from 2019 on. An earlier year, or a text that is not a number and so
        // gives 0, adds one error for each ticked row and sends nothing.
        if (ano < 2019) {
            AdicionarErro(QStringLiteral("E"), t.MsgRetifAno, t.DetalheRetifAno + RotuloRegistro(q),
                          t.Solucao);
            continue;
        }
        qint64 incerto = 0; // the request's LOG_DB row while its outcome is unknown
        // The calls go through the rectification object so that its codes form the key of the try
        // and select the court's list. Its m_podeTerChegado is the one that counts, since its own
        // sender sets it; this object's flag knows nothing of the request.
        TDMLayoutColare &retif = *FDMRetificacao;
        try {
            const QString json = FDMRetificacao->MontaJSON2019(idEnvio, TipoRetificacao, MotivoRetificacao);
            if (!json.trimmed().isEmpty() && FErros == 0) {
                FJSONEnviado = json;
                // As a first send: an earlier request without an answer is looked for at the court.
                const QString tabelaR = TabelaQUVA(q), chaveR = ChaveRegistro(q);
                // The same steps as in EnviarPrimeiraVez, on the other object. A request found at
                // the court brings its id and receipt, and its old row stays until the request has
                // been stored.
                if (const auto anteriorIncerto = retif.LerEnvioIncerto(tabelaR, chaveR)) {
                    if (const auto achado = retif.ProcurarNoColare(*anteriorIncerto)) {
                        id = achado->Id;
                        recibo = achado->Recibo;
                        incerto = anteriorIncerto->Pk;
                    } else {
                        retif.ApagarEnvioIncerto(anteriorIncerto->Pk);
                    }
                }
                // An id taken over from the court skips the POST and goes straight to storing.
                if (id.isEmpty()) {
                    incerto = retif.GravarEnvioIncerto(tabelaR, chaveR, Mes, Ano, json);
                    const QString url = BaseURLEnvio() + TColareRotas::GetRecursoRecepcaoEnviar(
                                                             FDMRetificacao->getSiglaPrestacao(),
                                                             FDMRetificacao->getSiglaLayout(), Mes, Ano);
                    retif.m_podeTerChegado = false;
                    try {
                        if (auto r = FDMRetificacao->EnviarJSON(url, TRESTRequestMethod::rmPOST, json)) {
                            id = IdDoColare(TColareJson::Caminho(*r, QStringLiteral("arquivo.id")),
                                            QStringLiteral("arquivo.id"));
                            // The receipt is optional: a reply without it still counts as a
                            // success, and the request is stored with a blank receipt.
                            if (TColareJson::ExisteCaminho(*r, QStringLiteral("arquivo.recibo")))
                                recibo = TColareJson::TextoCaminho(*r, QStringLiteral("arquivo.recibo"));
                        }
                    } catch (...) {
                        // The row is deleted when the request cannot have arrived or was refused.
                        // After a time-out it stays, and incerto keeps its key for the warning
                        // given on a cancel.
                        if (!retif.m_podeTerChegado)
                            retif.ApagarEnvioIncerto(std::exchange(incerto, 0));
                        throw;
                    }
                    if (id.trimmed().isEmpty() && !retif.m_podeTerChegado)
                        retif.ApagarEnvioIncerto(std::exchange(incerto, 0)); // refused by the court
                }
            }
        } catch (const ETransporteCancelado &) {
            cancelado = true;
            talvez = incerto != 0;
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgRetifEnvio,
                          t.DetalheRetifEnvio + kLineBreak + Mensagem(e), t.Solucao);
        }
        if (cancelado || id.trimmed().isEmpty() || FErros != 0)
            continue;
        const QString chave = ChaveRegistro(q);
        const QString tabela = TabelaQUVA(q);
        try {
            // The request and the settling of its try are one write: a request kept with its try still
            // open would be stored a second time when the next run finds it at the court from the try.
            TTransacaoEscopo transacao(*m_conexao);
            FDMRetificacao->SalvarRetificacao(
                q.FieldByName(QStringLiteral("EMPRESA")).AsString(), getSiglaPrestacao(), getSiglaLayout(),
                idEnvio, dataEnvio, Mes, Ano, TipoRetificacao, MotivoRetificacao, id, recibo, tabela, chave);
            if (incerto)
                retif.ApagarEnvioIncerto(incerto); // settled: the request is stored with the court's id
            // The count rises after the commit, so a request whose storing failed is not reported
            // as sent. An exception before this line leaves the block without a commit, and the
            // try stays open for the next run.
            transacao.Commit();
            ++enviadas;
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgRetifSalvar,
                          DetalheRegistro(t.DetalheRetifSalvar, RotuloRetificacao(q), e), t.Solucao);
        }
        try {
            // Outside the transaction, so a failed log entry does not undo the stored request. The
            // description passed is that of the layout being rectified, not that of the request.
            FDMRetificacao->InserirRetificacaoLogDB(idEnvio, Mes, Ano, TipoRetificacao, MotivoRetificacao, id,
                                                    recibo, getDescricaoLayout(), tabela, chave);
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgRetifLog,
                          DetalheRegistro(t.DetalheRetifLog, RotuloRetificacao(q), e), t.Solucao);
        }
    }
    if (cancelado)
        TDialogsFactory::Warning(TextoCancelamento(
            QStringLiteral("Transmissão cancelada pelo usuário: %1 solicitação(ões) de retificação enviada(s) "
                           "antes do cancelamento."),
            enviadas, QStringLiteral(" As demais não foram enviadas."), talvez, FErrosTotal > 0));
    else if (FErrosTotal == 0)
        TDialogsFactory::Info(t.FimRetificacaoOk);
    else
        TDialogsFactory::Error(t.FimEnvioErro);
}

// Homologates the ticked rows of the pending list. Each row takes one of two ways, chosen by the
// kind of certificate, and failures are kept to their row. Nothing is written to the send's own
// record here.
void TDMLayoutColare::HomologarEnvio() {
    const TTextosLayout &t = Textos();
    TFDQuery &q = qryVisualizaNaoHomologados;
    FiltrarMarcados(q, QStringLiteral("HOMOLOGAR"));
    IniciarExecucao();
    TExecucao fim([this] {
        FJSONEnviado.clear();
        FinalizarExecucao();
    });
    FErrosTotal = 0;
    // The context may bring its own implementation; otherwise one is made for this run on top of
    // the session's certificate manager.
    std::shared_ptr<IHomologadorColare> homologador = m_contexto.Homologador;
    if (!homologador)
        homologador = std::make_shared<THomologadorSessao>(m_contexto.Sessao);
    int homologados = 0;
    bool cancelado = false;
    for (; !q.Eof() && !cancelado; q.Next()) {
        FErros = 0;
        const QString id = q.FieldByName(CampoIdHomologacao()).AsString().trimmed();
        const QString mes = q.FieldByName(CampoMesHomologacao()).AsString().trimmed();
        const QString ano = q.FieldByName(CampoAnoHomologacao()).AsString().trimmed();
        try {
            // Asked again for each row and inside the try, so a session without a certificate
            // manager becomes an error of the row and not an exception out of the run. With "A1",
            // in either letter case, the manager signs and homologates; with any other kind the
            // stored PDF is uploaded.
            if (homologador->TipoCertificado().trimmed().compare(QLatin1String("A1"), Qt::CaseInsensitive) ==
                0)
                homologador->AssinarPDFEHomologarEnvio(
                    getSiglaPrestacao(), getSiglaLayout(),
                    q.FieldByName(CampoReciboHomologacao()).AsString().trimmed(), mes, ano, id);
            else
                EnviarPDFHomologacao(ChaveRegistro(q),
                                     q.FieldByName(CampoMesPDFHomologacao()).AsString().trimmed(),
                                     q.FieldByName(CampoAnoPDFHomologacao()).AsString().trimmed(), id);
            // A normal return is not enough: EnviarPDFHomologacao also returns after a refusal
            // that the handler has reported, and in that case FErros is 1.
            if (FErros == 0)
                ++homologados;
        } catch (const ETransporteCancelado &) {
            cancelado = true;
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgHomologacao,
                          t.DetalheHomologacao + kLineBreak + Mensagem(e), t.Solucao);
        }
    }
    // No doubt is passed on for a cancelled homologation, because no row of an open try is kept
    // for it and a later run does not check one.
    if (cancelado)
        TDialogsFactory::Warning(TextoCancelamento(
            QStringLiteral("Homologação cancelada pelo usuário: %1 envio(s) homologado(s) antes do cancelamento."),
            homologados, QStringLiteral(" Os demais não foram homologados."), false, FErrosTotal > 0));
    else if (FErrosTotal == 0)
        TDialogsFactory::Info(t.FimHomologacaoOk);
    else
        TDialogsFactory::Error(t.FimHomologacaoErro);
}
