/*
 * Asks the court for a certificate holder's representations or for the token of one of them, and
 * maps the JSON replies to the model. Both questions go through Consultar, which decides by the
 * certificate's type whether a request is made at all, and then through Representacoes_ or
 * LerToken. The output argument is cleared before the request, so a call that raises on the way
 * does not leave an older answer in it. The mappings accept missing fields but raise on a value of
 * the wrong shape.
 */
#include "court/client/transport/ServicoAutenticacaoColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/WebRequest.h"

#include <limits>
#include <optional>

namespace {

// Spaces around the stored type and its case do not matter: " a1 " counts as A1.
bool Tipo(const TCertificadoUsuario &c, const char *tipo) {
    return c.FCert_Tipo.trimmed().compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0;
}

// A missing field gives an empty text, not an error.
QString Texto(const TJson &obj, const char *nome) {
    return obj.contains(nome) ? TColareJson::Texto(obj[nome]) : QString();
}

// A code of the court kept as a 32-bit integer: one that does not fit is refused, never cut (a cut
// code would name another representation).
int Inteiro32(const TJson &valor, const QString &nome) {
    const qint64 n = TColareJson::Inteiro(valor, nome);
    // For example, 3000000000 is above 2147483647 and raises, where a plain cast would give a
    // negative code.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw EColareJson(QStringLiteral("O valor de \"%1\" recebido do Colare (%2) é grande demais para um "
                                         "código (o maior aceito é %3); a resposta não foi usada.")
                              .arg(nome)
                              .arg(n)
                              .arg(std::numeric_limits<int>::max()));
    return static_cast<int>(n);
}

int Inteiro(const TJson &obj, const char *nome) {
    // A missing or null code becomes 0, so callers cannot tell it from a 0 the court sent.
    if (!obj.contains(nome) || obj[nome].is_null())
        return 0;
    return Inteiro32(obj[nome], QString::fromLatin1(nome));
}

} // namespace

std::shared_ptr<IWebRequestResponse> TServicoAutenticacaoColare::Consultar(const TCertificadoUsuario &Certificado,
                                                                           const QString &Recurso) {
    if (Tipo(Certificado, "A3"))
        throw EZuvError(
            QStringLiteral("Certificados do tipo A3 (cartão inteligente ou token no repositório do "
                           "Windows) não estão disponíveis nesta instalação. Configure um certificado "
                           "do tipo A1 para acessar o Colare."));
    // The empty content made here flows through the same mappings as a real reply: no list of
    // representations, and a token left cleared.
    if (!Tipo(Certificado, "A1"))
        return std::make_shared<TWebRequestResponse>(QString(), QString(), 0);
    auto pedido = TWebRequest::New();
    const TColareConfiguracao &c = m_sessao.Rotas().Configuracao();
    pedido->LimiteResposta(c.LimiteResposta()).VelocidadeMinima(c.VelocidadeMinima(), c.TempoVelocidadeMinima());
    pedido->URL(m_sessao.Rotas().GetBaseURLPassaporte(m_sessao.Ambiente()) + Recurso)
        .Method(TRESTRequestMethod::rmGET)
        .CABundle(m_sessao.Rotas().CABundle())
        .Certificado(TCertificadoCliente::DoRegistro(Certificado, m_sessao.Segredos()));
    return pedido->Execute();
}

void TServicoAutenticacaoColare::GetRepresentacoesUsuario(
    const TCertificadoUsuario &Certificado, std::unique_ptr<TRepresentacoesUsuario> &Representacoes) {
    QString descartada;
    GetRepresentacoesUsuario(Certificado, Representacoes, descartada);
}

void TServicoAutenticacaoColare::GetRepresentacoesUsuario(
    const TCertificadoUsuario &Certificado, std::unique_ptr<TRepresentacoesUsuario> &Representacoes,
    QString &DataResponse) {
    // Cleared before Consultar, which may raise for an A3 certificate or a failed transfer.
    Representacoes.reset();
    DataResponse.clear();
    const auto resposta = Consultar(Certificado, TColareRotas::GetRecursoRepresentacoes());
    // Stored before the mapping, so the caller has the reply's text even when the mapping raises.
    DataResponse = resposta->Content();
    // Read already where the transfer ran, when it could be.
    const auto json = resposta->Json();
    // Uses the JSON the transport already read; a blank text, or one with no JSON read, goes
    // through LerRepresentacoes, which gives null or raises.
    Representacoes = json && !DataResponse.trimmed().isEmpty() ? Representacoes_(*json) : LerRepresentacoes(DataResponse);
}

void TServicoAutenticacaoColare::GetTokenRepresentacao(const TCertificadoUsuario &Certificado,
                                                       int CodigoRepresentacao, TColareToken &Token) {
    // LerToken leaves alone the fields a reply does not bring, so these starting values, empty and
    // -1, are what the caller then sees.
    Token.Valor.clear();
    Token.IdUnidadeGestora = -1;
    const auto resposta = Consultar(Certificado, TColareRotas::GetRecursoTokenRepresentacao(CodigoRepresentacao));
    LerToken(resposta->Content(), Token);
}

std::unique_ptr<TRepresentacoesUsuario> TServicoAutenticacaoColare::LerRepresentacoes(const QString &Texto_) {
    const QString texto = Texto_.trimmed();
    if (texto.isEmpty())
        return nullptr;
    // A text that is no JSON at all is no object either.
    const QByteArray utf8 = texto.toUtf8();
    // Checks the syntax without raising, so a malformed text gets the same message as a JSON value
    // that is not an object.
    if (!TJson::accept(utf8.constBegin(), utf8.constEnd()))
        throw EColareJson(QString::fromLatin1(kMsgObjetoInvalido));
    return Representacoes_(TColareJson::Ler(utf8));
}

std::unique_ptr<TRepresentacoesUsuario> TServicoAutenticacaoColare::Representacoes_(const TJson &json) {
    if (json.is_null())
        return nullptr;
    if (!json.is_object())
        throw EColareJson(QString::fromLatin1(kMsgObjetoInvalido));
    // Held by a unique_ptr, so an error at a later item discards the items already read and no
    // partial list gets out.
    auto lista = std::make_unique<TRepresentacoesUsuario>();
    lista->Nome = Texto(json, "nome");
    // A missing or null "representacoes" gives an object with a name and an empty list; a value of
    // another type raises.
    if (json.contains("representacoes") && !json["representacoes"].is_null()) {
        const TJson &itens = json["representacoes"];
        if (!itens.is_array())
            throw EColareJson(QStringLiteral("O valor \"representacoes\" da resposta não é uma lista."));
        for (const TJson &item : itens) {
            if (!item.is_object())
                throw EColareJson(
                    QStringLiteral("Uma representação da resposta não é um objeto JSON válido."));
            auto r = std::make_unique<TRepresentacao>();
            r->Codigo = Inteiro(item, "codigo");
            r->Representacao = Texto(item, "representacao");
            r->UnidadeId = Inteiro(item, "unidadeId");
            r->Unidade = Texto(item, "unidade");
            r->Tipo = Texto(item, "tipo");
            r->Poder = Texto(item, "poder");
            r->MunicipioId = Inteiro(item, "municipioId");
            r->Municipio = Texto(item, "municipio");
            r->DataInicioRepresentacao = Texto(item, "dataInicioRepresentacao");
            r->DataFimRepresentacao = Texto(item, "dataFimRepresentacao");
            lista->Representacoes.push_back(std::move(r));
        }
    }
    return lista;
}

void TServicoAutenticacaoColare::LerToken(const QString &Texto_, TColareToken &Token) {
    const QString texto = Texto_.trimmed();
    if (texto.isEmpty())
        return;
    const TJson json = TColareJson::Ler(texto);
    if (!json.is_object())
        throw EColareJson(QStringLiteral("A resposta do token não é um objeto JSON válido."));
    // Everything is read before the token is touched: a reply refused in part leaves it as it was.
    QString valor;
    // Tells "no unit in the reply" apart from any number, so that the token's own value is
    // replaced only by one actually read.
    std::optional<int> unidade;
    if (json.contains("token"))
        valor = TColareJson::TextoCaminho(json, QStringLiteral("token.valor"));
    // The user part is optional, but when present it must hold a list with exactly one
    // representation.
    if (json.contains("usuario")) {
        const TJson &itens = TColareJson::Caminho(json, QStringLiteral("usuario.representacoes"));
        if (!itens.is_array())
            throw EColareJson(
                QStringLiteral("O valor \"usuario.representacoes\" da resposta não é uma lista."));
        // An empty list raises the same error as one with two or more, since the token belongs to
        // a single representation.
        if (itens.size() != 1)
            throw EZuvError(QString::fromUtf8(kMsgMaisDeUmaRepresentacao));
        const TJson &id = TColareJson::Caminho(itens[0], QStringLiteral("unidadeGestoraRepresentada.id"));
        // A blank id counts as absent and leaves the token's unit as it was.
        if (!TColareJson::Texto(id).trimmed().isEmpty())
            unidade = Inteiro32(id, QStringLiteral("unidadeGestoraRepresentada.id"));
    }
    if (!valor.trimmed().isEmpty())
        Token.Valor = valor;
    if (unidade)
        Token.IdUnidadeGestora = *unidade;
}
