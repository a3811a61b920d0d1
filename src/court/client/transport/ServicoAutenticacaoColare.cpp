#include "court/client/transport/ServicoAutenticacaoColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/WebRequest.h"

namespace {

bool Tipo(const TCertificadoUsuario &c, const char *tipo) {
    return c.FCert_Tipo.trimmed().compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0;
}

QString Texto(const TJson &obj, const char *nome) {
    return obj.contains(nome) ? TColareJson::Texto(obj[nome]) : QString();
}

int Inteiro(const TJson &obj, const char *nome) {
    if (!obj.contains(nome) || obj[nome].is_null())
        return 0;
    return static_cast<int>(TColareJson::Inteiro(obj[nome], QString::fromLatin1(nome)));
}

} // namespace

QString TServicoAutenticacaoColare::Consultar(const TCertificadoUsuario &Certificado,
                                              const QString &Recurso) {
    if (Tipo(Certificado, "A3"))
        throw EZuvError(
            QStringLiteral("Certificados do tipo A3 (cartão inteligente ou token no repositório do "
                           "Windows) não estão disponíveis nesta instalação. Configure um certificado "
                           "do tipo A1 para acessar o Colare."));
    if (!Tipo(Certificado, "A1"))
        return {};
    auto pedido = TWebRequest::New();
    pedido->LimiteResposta(m_sessao.Rotas().Configuracao().LimiteResposta());
    pedido->URL(m_sessao.Rotas().GetBaseURLPassaporte(m_sessao.Ambiente()) + Recurso)
        .Method(TRESTRequestMethod::rmGET)
        .CABundle(m_sessao.Rotas().CABundle())
        .Certificado(TCertificadoCliente::DoRegistro(Certificado, m_sessao.Segredos()));
    return pedido->Execute()->Content();
}

void TServicoAutenticacaoColare::GetRepresentacoesUsuario(
    const TCertificadoUsuario &Certificado, std::unique_ptr<TRepresentacoesUsuario> &Representacoes) {
    QString descartada;
    GetRepresentacoesUsuario(Certificado, Representacoes, descartada);
}

void TServicoAutenticacaoColare::GetRepresentacoesUsuario(
    const TCertificadoUsuario &Certificado, std::unique_ptr<TRepresentacoesUsuario> &Representacoes,
    QString &DataResponse) {
    Representacoes.reset();
    DataResponse.clear();
    DataResponse = Consultar(Certificado, TColareRotas::GetRecursoRepresentacoes());
    Representacoes = LerRepresentacoes(DataResponse);
}

void TServicoAutenticacaoColare::GetTokenRepresentacao(const TCertificadoUsuario &Certificado,
                                                       int CodigoRepresentacao, TColareToken &Token) {
    Token.Valor.clear();
    Token.IdUnidadeGestora = -1;
    const QString resposta =
        Consultar(Certificado, TColareRotas::GetRecursoTokenRepresentacao(CodigoRepresentacao));
    LerToken(resposta, Token);
}

std::unique_ptr<TRepresentacoesUsuario> TServicoAutenticacaoColare::LerRepresentacoes(const QString &Texto_) {
    const QString texto = Texto_.trimmed();
    if (texto.isEmpty())
        return nullptr;
    const TJson json = TColareJson::Ler(texto);
    if (json.is_null())
        return nullptr;
    if (!json.is_object())
        throw EColareJson(QStringLiteral("A resposta das representações não é um objeto JSON válido."));
    auto lista = std::make_unique<TRepresentacoesUsuario>();
    lista->Nome = Texto(json, "nome");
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
    if (json.contains("token")) {
        const QString valor = TColareJson::TextoCaminho(json, QStringLiteral("token.valor"));
        if (!valor.trimmed().isEmpty())
            Token.Valor = valor;
    }
    if (json.contains("usuario")) {
        const TJson &itens = TColareJson::Caminho(json, QStringLiteral("usuario.representacoes"));
        if (!itens.is_array())
            throw EColareJson(
                QStringLiteral("O valor \"usuario.representacoes\" da resposta não é uma lista."));
        if (itens.size() != 1)
            throw EZuvError(QString::fromUtf8(kMsgMaisDeUmaRepresentacao));
        const TJson &id = TColareJson::Caminho(itens[0], QStringLiteral("unidadeGestoraRepresentada.id"));
        if (!TColareJson::Texto(id).trimmed().isEmpty())
            Token.IdUnidadeGestora =
                static_cast<int>(TColareJson::Inteiro(id, QStringLiteral("unidadeGestoraRepresentada.id")));
    }
}
