/*
 * Sets up a simulated Colare service for the demo and points the module's ini file at it. The
 * constructor loads the demo certificates, creates the simulator with them and programs its answer
 * to the representations request, built from the client certificate's subject.
 * EscreverConfiguracao then writes the addresses of that same simulator, which this object owns,
 * along with the CA path.
 */
#include "tools/quva-principal/DemoColare.h"

#include "colare-simulado/ColareSimulado.h"
#include "colare-simulado/PkiDemo.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace {

// The common name of an RFC 2253 subject, without the ":CNPJ" the Brazilian certificates append.
std::string Titular(const std::string &sujeito) {
    // "O=X,CN=Vila Serena:123,C=BR" gives "Vila Serena". A missing comma or colon keeps the rest
    // of the text, and a subject without "CN=" is returned whole.
    const auto inicio = sujeito.find("CN=");
    if (inicio == std::string::npos)
        return sujeito;
    std::string cn = sujeito.substr(inicio + 3);
    cn = cn.substr(0, cn.find(','));
    return cn.substr(0, cn.find(':'));
}

} // namespace

TColareDemo::TColareDemo(const QString &pastaDemo) {
    const std::string pasta = TPkiDemo::PastaDaDemo(QDir(pastaDemo).absolutePath().toStdString());
    const auto pki = TPkiDemo::Carregar(pasta);
    if (!pki)
        throw EZuvError(QStringLiteral("Os certificados do Colare da demonstração não foram encontrados ou "
                                       "venceram em %1; recrie-os com \"zuv_dbtool demo\".")
                            .arg(QDir::toNativeSeparators(QString::fromStdString(pasta))));
    m_caminhoCA = QString::fromStdString(TPkiDemo::CaminhoCA(pasta));
    TOpcoesSimulado opcoes;
    opcoes.NumerarEnvios = true;
    m_colare = std::make_unique<TColareSimulado>(pki->Servidor, pki->CaPem, opcoes);
    // The variable reads as 0 when unset or not a number, which gives one representation; 2 or
    // more gives two.
    m_colare->Programar(
        "GET", "/passaporte/api/auth/representacoes",
        TRespostaColare::Json(200, RespostaRepresentacoes(
                                       pki->Cliente.Sujeito,
                                       qEnvironmentVariableIntValue("ZUVGO_DEMO_REPRESENTACOES") >= 2 ? 2 : 1)));
}

// Defined here, where TColareSimulado is a complete type, as unique_ptr needs to delete it.
TColareDemo::~TColareDemo() = default;

std::string TColareDemo::RespostaRepresentacoes(const std::string &sujeitoCliente, int quantas) {
    const std::string titular = Titular(sujeitoCliente);
    nlohmann::ordered_json r;
    r["codigo"] = 1;
    r["representacao"] = "Gestor";
    r["unidadeId"] = 1;
    r["unidade"] = titular;
    r["tipo"] = "Prefeitura";
    r["poder"] = "Executivo";
    r["municipioId"] = 1;
    r["municipio"] = "Vila Serena";
    // the mandate represented, in the court's date form
    r["dataInicioRepresentacao"] = "2025-01-01";
    r["dataFimRepresentacao"] = "2028-12-31";
    // The array holds a copy of r, so r can be altered below for the second entry without touching
    // the first.
    nlohmann::ordered_json lista = nlohmann::ordered_json::array({r});
    if (quantas >= 2) {
        // the holder also answers for the municipality's internal control
        r["codigo"] = 2;
        r["representacao"] = "Controle Interno";
        lista.push_back(r);
    }
    nlohmann::ordered_json j;
    j["nome"] = titular;
    j["representacoes"] = lista;
    return j.dump();
}

void TColareDemo::EscreverConfiguracao(const QString &quvaIni) const {
    TIniFile ini(quvaIni);
    const QString s = QStringLiteral("COLARE");
    const QString https = QString::fromStdString(m_colare->HostHttps());
    for (const char *chave :
         {"HostEnvioOficial", "HostEnvioTeste", "HostPassaporteOficial", "HostPassaporteTeste"})
        ini.WriteString(s, QString::fromLatin1(chave), https);
    // The stand-in's list of sends awaiting homologation is plain http, which the value must name.
    ini.WriteString(s, QStringLiteral("HostWebService"),
                    QStringLiteral("http://") + QString::fromStdString(m_colare->HostHttp()));
    // Lets the client check the simulator's certificate against the demo CA.
    ini.WriteString(s, QStringLiteral("CABundle"), m_caminhoCA);
}
