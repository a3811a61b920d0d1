/*
 * Fetches the sends still awaiting homologation from the court's web service, filters and checks
 * them, and passes them to the member of the chosen layout as text lines. Listing and homologating
 * are separate steps: the first gives the member its rows, the second prepares the operation and
 * lets the member do the work. The REST client, request and response are fields shared by each
 * search, so a search overwrites the reply of the one before. HTTP errors go to the error window,
 * other failures become one exception with a common opening text.
 */
#include "court/reenvio/DMHomologarColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "model/DMSessao.h"
#include "platform/Errors.h"

#include <QRegularExpression>

namespace {
const QString kCRLF = QStringLiteral("\r\n");

// EZuvError carries its text as a QString, so accents survive; other exceptions offer only bytes,
// read here in the system's local encoding.
QString TextoDaExcecao(const std::exception &e) {
    if (const auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

// None of the four patterns accepts a semicolon, so a line that passes splits back into exactly
// four parts. For example, 815;4;2024;AB-9 passes, while month 13 or year 24 fails, as does any
// empty part.
bool LinhaValida(const QString &id, const QString &mes, const QString &ano, const QString &recibo) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // A month as the court writes it, with or without its leading zero.
    static const QRegularExpression mesValido(QStringLiteral("^(0?[1-9]|1[0-2])$"));
    static const QRegularExpression anoValido(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression reciboValido(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return digitos.match(id).hasMatch() && mesValido.match(mes).hasMatch() &&
           anoValido.match(ano).hasMatch() && reciboValido.match(recibo).hasMatch();
}
} // namespace

TDMHomologarColare::TDMHomologarColare(QObject *parent, TContextoLayoutColare contexto,
                                       TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TDMOperacaoMembrosColare(parent, contexto,
                               {TMembroColare::LicitacaoFase1, TMembroColare::LicitacaoFase2,
                                TMembroColare::Dispensa, TMembroColare::Adesao,
                                TMembroColare::ContratoInicialPedido, TMembroColare::ContratoInicial,
                                TMembroColare::ContratoAditivo, TMembroColare::ContratoRescisao,
                                TMembroColare::Retificacao, TMembroColare::RecDespCovid19},
                               std::move(fabrica), std::move(navegador)) {
    // The session is looked up when the function is called, not when the module is built, so a
    // login made later is seen. Without a session the code is empty.
    CodigoMunicipio = [] { return DMSessao ? DMSessao->Cliente().CIDADE_IBGE() : QString(); };
    // The lambda holds a bare pointer to this module, which is sound because the request is a
    // field and dies with it.
    RESTRequest.OnHTTPProtocolError = [this](TRESTRequest &r) { RESTRequestHTTPProtocolError(r); };
}

TDMHomologarColare::~TDMHomologarColare() = default;

void TDMHomologarColare::RESTRequestHTTPProtocolError(TRESTRequest &Sender) {
    const TRESTResponse *r = Sender.Response;
    // Without a response object the lines are made from status 0 and an empty text.
    const QStringList linhas =
        TDMLayoutColare::LinhasErroProtocolo(r ? r->StatusCode : 0, r ? r->Content() : QString());
    // A window supplied by the context takes precedence over the registered default.
    auto janela = Contexto().JanelaErros ? Contexto().JanelaErros : TJanelaErrosColarePadrao::Criar();
    // No body goes with this request: the sent-data pane stays empty.
    janela->Mostrar(linhas, QString());
}

// An empty list can mean no pending sends, a reply other than 200, or a body that is not a JSON
// array or object. A missing session, a malformed element or a transport failure raises instead.
QStringList TDMHomologarColare::BuscarEnviosNaoHomologados(const QString &SiglaPrestacao,
                                                           const QString &SiglaLayout) {
    QStringList lista;
    struct TLinha {
        QString Id, Mes, Ano, Recibo;
    };
    // Rows are gathered here and checked only after the whole reply has been read, so a reply that
    // fails halfway logs nothing and returns no part of itself.
    QList<TLinha> lidas;
    try {
        TDMColarePrincipal *s = Sessao();
        if (!s)
            throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
        TColareUtils::ConfigurarRequest(RESTClient, RESTRequest, RESTResponse);
        RESTClient.HandleRedirects = true;
        // The settings may name the web service as plain http on purpose.
        RESTClient.PermiteHttp = true;
        // An error status then does not raise here but reaches the status test after Execute.
        RESTClient.RaiseExceptionOn500 = false;
        RESTClient.BaseURL =
            s->Rotas().GetBaseURLEnviosNaoHomologados(CodigoMunicipio ? CodigoMunicipio() : QString());
        RESTRequest.Method = TRESTRequestMethod::rmGET;
        RESTRequest.Execute();
        if (RESTResponse.StatusCode != 200)
            return lista; // an error reply has been shown by the reader
        TJson raiz;
        try {
            raiz = RESTResponse.JSONValue();
        } catch (const EColareJson &) {
            // A body that cannot be read as JSON counts as an empty list and raises nothing.
            return lista;
        }
        auto ler = [&](const TJson &e) {
            if (!e.is_object())
                throw EZuvError(QStringLiteral("Um elemento da lista não é um objeto JSON."));
            // A missing key stops the whole search, unlike a value of the wrong form, which later
            // costs only its own line.
            auto campo = [&](const char *nome) {
                if (!e.contains(nome))
                    throw EZuvError(QStringLiteral("O elemento da lista não tem a chave \"%1\".")
                                        .arg(QString::fromLatin1(nome)));
                return TColareJson::Texto(e[nome]);
            };
            // The service's reply can mix layouts; only exact matches of both siglas, case
            // included, are kept.
            if (campo("siglaPrestacaoDeContas") != SiglaPrestacao || campo("siglaLayout") != SiglaLayout)
                return;
            lidas.append({campo("id"), campo("mesReferencia"), campo("anoReferencia"), campo("recibo")});
        };
        if (raiz.is_array()) {
            for (const TJson &e : raiz)
                ler(e);
        } else if (raiz.is_object()) {
            // A lone object is read as a list of one.
            ler(raiz);
        }
    } catch (const EColareHTTPProtocolo &e) {
        // A transport that raises for an error reply instead of calling the reader.
        if (e.ErrorCode() >= 500) {
            // From 500 up the user sees the error window and the list comes back empty; below that
            // the details are raised as an exception. So 503 opens the window and 404 raises.
            RESTRequestHTTPProtocolError(RESTRequest);
            return lista;
        }
        throw EZuvError(kMsgErroBusca + kCRLF + QStringLiteral("Error Code: ") +
                        QString::number(e.ErrorCode()) + kCRLF + QStringLiteral("Mensagem Error: ") +
                        e.Message() + kCRLF + QStringLiteral("Mensagem Return: ") + e.StatusText() +
                        (e.ErrorMessage().trimmed().isEmpty()
                             ? QString()
                             : kCRLF + QStringLiteral(" Content Error: ") + e.ErrorMessage()));
    } catch (const std::exception &e) {
        // Also catches the EZuvError thrown inside the try, so a missing session reaches the
        // caller with the search text in front of its own message.
        throw EZuvError(kMsgErroBusca + QStringLiteral(" \rO seguinte erro ocorreu: \r") + TextoDaExcecao(e));
    }
    for (const TLinha &l : lidas) {
        const QString linha = l.Id + ';' + l.Mes + ';' + l.Ano + ';' + l.Recibo;
        if (!LinhaValida(l.Id, l.Mes, l.Ano, l.Recibo)) {
            // The rejected line is quoted in the log and the remaining ones are still processed.
            Log(QStringLiteral("E"), QStringLiteral("Envio não homologado inválido."),
                QStringLiteral(
                    "A lista de envios não homologados do Colare trouxe a linha \"%1\", que não tem "
                    "chave, mês, ano e recibo válidos. A linha foi ignorada.")
                    .arg(linha),
                QStringLiteral("Entre em contato com o suporte."), SiglaLayout);
            continue;
        }
        lista << linha;
    }
    return lista;
}

void TDMHomologarColare::ListarRegistrosNaoHomologados(TMembroColare m) {
    TDMLayoutColare &membro = Exigir(m);
    // Only the siglas are borrowed; the rows still go to the order-based member. If the initial
    // contract has no member, the order-based one uses its own siglas.
    TDMLayoutColare &siglas =
        m == TMembroColare::ContratoInicialPedido && Membro(TMembroColare::ContratoInicial)
            ? *Membro(TMembroColare::ContratoInicial)
            : membro;
    // Listing keeps the log of the last homologation run: the window lists the tab again after each.
    membro.SetAddLog(NovoCallback());
    // The search runs before the member is called, so if it raises, the member's current list is
    // not touched by this call.
    membro.ListarRegistrosNaoHomologados(
        BuscarEnviosNaoHomologados(siglas.getSiglaPrestacao(), siglas.getSiglaLayout()));
}

// Works on the rows the member already holds, so the list must have been loaded first. The
// preparation has to come before the homologation, whose messages go to the log it sets up.
void TDMHomologarColare::Homologar(TMembroColare m) {
    TDMLayoutColare &membro = Exigir(m);
    PrepararOperacao(membro);
    membro.HomologarEnvio();
}

// Differs from the PDF method below only in the route function passed on, which decides the page
// opened for the receipt.
void TDMHomologarColare::visualizaReciboDeEnvio(const QString &recibo) {
    AbrirPaginaEnvio(recibo, &TColareRotas::GetRecursoRecepcaoValidarRecibo);
}

void TDMHomologarColare::visualizaPDFHomologacao(const QString &recibo) {
    AbrirPaginaEnvio(recibo, &TColareRotas::GetRecursoPDFParaHomologacao);
}
