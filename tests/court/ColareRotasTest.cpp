// The court's addresses: bases by environment, resource paths with their segments encoded, refused
// ids and receipts, and the date helpers.
#include "court/client/session/ColareRotas.h"
#include "court/client/transport/ColareTransmissor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// HostPassaporteTeste is left unset on purpose, so that the tests can see the test login being
// derived from HostEnvioTeste.
TColareRotas Rotas() {
    TColareConfiguracao c;
    c.HostEnvioOficial = "envio.tce:9443";
    c.HostEnvioTeste = "teste.tce:7000";
    c.HostPassaporteOficial = "login.tce";
    c.HostWebService = "ws.tce";
    return TColareRotas(c);
}

// The environment may be given as the enumeration or as its number, where 1 is the official court
// and 2 the test one.
TEST(ColareRotasTest, BasesByEnvironment) {
    const TColareRotas r = Rotas();
    EXPECT_EQ(r.GetBaseURLEnvio(TColareAmbiente::Oficial), "https://envio.tce:9443");
    EXPECT_EQ(r.GetBaseURLEnvio(2), "https://teste.tce:7000");
    EXPECT_EQ(r.GetBaseURLPassaporte(1), "https://login.tce/passaporte/api/auth");
    // The test login is the test host on port 8443 unless a host of its own is set.
    EXPECT_EQ(r.GetBaseURLPassaporte(2), "https://teste.tce:8443/passaporte/api/auth");
    // The change is made on a copy of the settings, and new routes are built from it. A login host
    // that is set keeps its own port, 5555, instead of getting 8443.
    TColareConfiguracao c = r.Configuracao();
    c.HostPassaporteTeste = "127.0.0.1:5555";
    EXPECT_EQ(TColareRotas(c).GetBaseURLPassaporte(2), "https://127.0.0.1:5555/passaporte/api/auth");
    // An unknown environment gives an empty base. It must not fall back to either court, or a
    // wrong number could send test data to the official one.
    for (int outro : {0, 3, -1}) {
        EXPECT_EQ(r.GetBaseURLEnvio(outro), "");
        EXPECT_EQ(r.GetBaseURLPassaporte(outro), "");
    }
    // The unauthenticated web service is reached over https unless the setting names plain http.
    const struct {
        const char *host, *esperado;
    } servicos[] = {
        {"ws.tce", "https://ws.tce/api/rest/colareService/5208707/enviosNaoHomologados"},
        {"ws.tce:8080", "https://ws.tce:8080/api/rest/colareService/5208707/enviosNaoHomologados"},
        {"http://ws.tce", "http://ws.tce/api/rest/colareService/5208707/enviosNaoHomologados"},
        {"HTTPS://ws.tce/", "HTTPS://ws.tce/api/rest/colareService/5208707/enviosNaoHomologados"},
    };
    // A scheme already in the setting is kept as typed, capitals included, and a trailing slash is
    // dropped so that the path does not start with two.
    for (const auto &s : servicos) {
        c.HostWebService = QString::fromLatin1(s.host);
        EXPECT_EQ(TColareRotas(c).GetBaseURLEnviosNaoHomologados("5208707"), s.esperado) << s.host;
    }
    // The code of the municipality is one encoded path segment.
    c.HostWebService = "ws.tce";
    // The slash becomes %2F and the space %20; left bare, the slash would split the code into two
    // segments and change the address.
    EXPECT_EQ(TColareRotas(c).GetBaseURLEnviosNaoHomologados("52/08 7"),
              "https://ws.tce/api/rest/colareService/52%2F08%207/enviosNaoHomologados");
}

TEST(ColareRotasTest, HostSettingsMayNameTheirScheme) {
    // "https://" is taken as written; "http://" stays, so that the transport refuses it.
    const struct {
        const char *envio, *passaporte, *baseEnvio, *basePassaporte;
    } casos[] = {
        {"envio.tce", "login.tce", "https://envio.tce", "https://login.tce/passaporte/api/auth"},
        {"https://envio.tce:9443/", "HTTPS://login.tce", "https://envio.tce:9443",
         "https://login.tce/passaporte/api/auth"},
        {"http://envio.tce", "http://login.tce:81", "http://envio.tce", "http://login.tce:81/passaporte/api/auth"},
        {" https://envio.tce ", " login.tce/ ", "https://envio.tce", "https://login.tce/passaporte/api/auth"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.envio);
        TColareConfiguracao cfg;
        cfg.HostEnvioOficial = cfg.HostEnvioTeste = QString::fromLatin1(c.envio);
        cfg.HostPassaporteOficial = QString::fromLatin1(c.passaporte);
        const TColareRotas r(cfg);
        // Both environments are given the same host, so the two must follow the same rules for
        // scheme, spaces and slash.
        EXPECT_EQ(r.GetBaseURLEnvio(1), c.baseEnvio);
        EXPECT_EQ(r.GetBaseURLEnvio(2), c.baseEnvio);
        EXPECT_EQ(r.GetBaseURLPassaporte(1), c.basePassaporte);
    }
    // The test login derived from the test host keeps that host's scheme and drops its port only.
    const struct {
        const char *teste, *esperado;
    } testes[] = {
        {"https://teste.tce:7000", "https://teste.tce:8443/passaporte/api/auth"},
        {"https://teste.tce", "https://teste.tce:8443/passaporte/api/auth"},
        {"http://teste.tce:7000", "http://teste.tce:8443/passaporte/api/auth"},
        {"[::1]:7000", "https://[::1]:8443/passaporte/api/auth"},
        {"https://[::1]", "https://[::1]:8443/passaporte/api/auth"},
    };
    for (const auto &t : testes) {
        TColareConfiguracao cfg;
        // With the test login host left empty, GetBaseURLPassaporte(2) has to derive it from this
        // one.
        cfg.HostEnvioTeste = QString::fromLatin1(t.teste);
        EXPECT_EQ(TColareRotas(cfg).GetBaseURLPassaporte(2), t.esperado) << t.teste;
    }
}

// The numbers and names go into the path as given: a month "03" keeps its zero and "1" gains none.
// The representation number is not checked for range either, so 0 and -3 are written out.
TEST(ColareRotasTest, ResourcePaths) {
    const struct {
        QString obtido;
        const char *esperado;
    } casos[] = {
        {TColareRotas::GetRecursoRepresentacoes(), "/representacoes"},
        {TColareRotas::GetRecursoTokenRepresentacao(42), "/certificado?representacao=42"},
        {TColareRotas::GetRecursoTokenRepresentacao(0), "/certificado?representacao=0"},
        {TColareRotas::GetRecursoTokenRepresentacao(-3), "/certificado?representacao=-3"},
        {TColareRotas::GetRecursoRecepcao(), "/recepcao"},
        {TColareRotas::GetRecursoRecepcaoArquivosUpload(), "/recepcao/arquivo/upload"},
        {TColareRotas::GetRecursoRecepcaoEnviar("LIC", "DISPENSA_INEXIG", "03", "2024"),
         "/recepcao/LIC/DISPENSA_INEXIG/03/2024"},
        {TColareRotas::GetRecursoRecepcaoAlterar("LIC", "CONTRATO_INI", "1", "2025", "abc-9_Z"),
         "/recepcao/LIC/CONTRATO_INI/1/2025/abc-9_Z"},
        {TColareRotas::GetRecursoRecepcaoExcluir("LIC", "CONTRATO_ADT", "12", "2025", "7"),
         "/recepcao/LIC/CONTRATO_ADT/12/2025/7"},
        {TColareRotas::GetRecursoRecepcaoJSONEnviado("LIC", "LICITACAOFASE1", "2", "2025", "7"),
         "/recepcao/LIC/LICITACAOFASE1/2/2025/7"},
        {TColareRotas::GetRecursoRecepcaoSchemaVigente("CONTASGOVCOVID", "REC_DES_COVID", "5", "2021"),
         "/recepcao/CONTASGOVCOVID/REC_DES_COVID/5/2021/schema"},
        {TColareRotas::GetRecursoRecepcaoValidarJSON("LIC", "ADESAO_REG_PREC", "5", "2021"),
         "/recepcao/LIC/ADESAO_REG_PREC/5/2021/validar-schema"},
        {TColareRotas::GetRecursoRecepcaoHomologar("LIC", "RETIFICAHOMOLOG", "5", "2021", "99"),
         "/recepcao/LIC/RETIFICAHOMOLOG/5/2021/99/homologar"},
        {TColareRotas::GetRecursoRecepcaoValidarRecibo("R-1"), "/recepcao/validar-recibo/R-1"},
        {TColareRotas::GetRecursoPDFParaHomologacao("R_2"), "/envio-manual/api/envio/pdf/homologacao/R_2"},
        // Values are whole segments: separators and braces are encoded, so a value holding the
        // text of a later placeholder stays as it is.
        {TColareRotas::GetRecursoRecepcaoEnviar("{ANO}", "A/B", "0 3", "20?4"),
         "/recepcao/%7BANO%7D/A%2FB/0%203/20%3F4"},
        {TColareRotas::GetRecursoRecepcaoEnviar("LIC", "ç", "..", "2024"), "/recepcao/LIC/%C3%A7/../2024"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.obtido.toStdString(), c.esperado);
}

// Ids are refused rather than encoded, unlike the other segments of the path. "%2F" is refused for
// its percent sign, not decoded, and "ção" because only ASCII letters count.
TEST(ColareRotasTest, RefusesIdsAndReceiptsThatAreNotPlainKeys) {
    for (const char *ruim : {"", "1/2", "../x", "1?a=b", "1 2", "id#", "%2F", "ção"}) {
        SCOPED_TRACE(ruim);
        try {
            TColareRotas::GetRecursoRecepcaoAlterar("LIC", "X", "1", "2024", ruim);
            FAIL();
        } catch (const EArgumentException &e) {
            // The message quotes the refused value, so the empty id shows up as a pair of quotes
            // with nothing between them.
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Identificador do envio \"%1\" inválido: use apenas letras, "
                                     "dígitos, \"-\" e \"_\".")
                          .arg(QString::fromUtf8(ruim)));
        }
        // The other three routes that take an id or a receipt must apply the same rule; for them
        // only the type of the exception is checked.
        EXPECT_THROW(TColareRotas::GetRecursoRecepcaoHomologar("LIC", "X", "1", "2024", ruim),
                     EArgumentException);
        EXPECT_THROW(TColareRotas::GetRecursoPDFParaHomologacao(ruim), EArgumentException);
        EXPECT_THROW(TColareRotas::GetRecursoRecepcaoValidarRecibo(ruim), EArgumentException);
    }
}

// The court's settings read from a quva.ini of `texto` in `tmp`.
TColareConfiguracao CarregaIni(const QTemporaryDir &tmp, const QByteArray &texto) {
    QFile f(tmp.filePath("quva.ini"));
    // The write is tried only if the file was opened, and its count is compared with the whole
    // size, so that a short write is reported too.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        ADD_FAILURE() << "quva.ini not written";
    // Closing flushes the buffered text to disk. Without it, Carregar could open the file by its
    // path and find it still empty.
    f.close();
    return TColareConfiguracao::Carregar(tmp.filePath("quva.ini"));
}

TEST(ColareRotasTest, HostSettingsComeFromSectionColare) {
    QTemporaryDir tmp;
    // The text sets some keys and leaves others out, so a single read shows both a value being
    // taken and a default being kept.
    const TColareConfiguracao c =
        CarregaIni(tmp, "[COLARE]\nHostEnvioOficial=envio.local:8443\nCABundle=/etc/ca.pem\n"
                        "VelocidadeMinimaBytesSeg=500\nTempoVelocidadeMinimaSeg=0\n");
    // The low-speed rule: under 100 bytes a second for 300 seconds (the read time-out) unless set;
    // 0 keeps the default.
    EXPECT_EQ(c.VelocidadeMinima(), 500);
    EXPECT_EQ(c.TempoVelocidadeMinima(), 300);
    // Settings built without any file already carry the default of 100 bytes a second.
    EXPECT_EQ(TColareConfiguracao().VelocidadeMinima(), 100);
    EXPECT_EQ(c.HostEnvioOficial, "envio.local:8443");
    EXPECT_EQ(c.CABundle, "/etc/ca.pem");
    EXPECT_EQ(c.HostEnvioTeste, TColareConfiguracao().HostEnvioTeste) << "a missing key keeps its default";
    EXPECT_TRUE(c.HostPassaporteTeste.isEmpty());
    // A file that does not exist is no error: the result is the same as settings built with
    // nothing read.
    const TColareConfiguracao semArquivo = TColareConfiguracao::Carregar(tmp.filePath("nao-existe.ini"));
    EXPECT_EQ(semArquivo.HostEnvioOficial, TColareConfiguracao().HostEnvioOficial);
    EXPECT_TRUE(semArquivo.CABundle.isEmpty());
}

// A key written but left empty is no address and no key: the court's hosts and the signing utility's key
// keep their defaults, as for a missing key.
TEST(ColareRotasTest, AnEmptyKeyKeepsItsDefault) {
    QTemporaryDir tmp;
    // The empty values come in three forms: nothing after the sign, only spaces, and a pair of
    // quotes. The lines end in CR LF, so a carriage return left over must not count as a value.
    const TColareConfiguracao c =
        CarregaIni(tmp, "[COLARE]\r\nHostEnvioOficial=\r\nHostEnvioTeste=   \r\nHostWebService=\"\"\r\n"
                        "AssinadorChave=\r\nUrlDownloadAssinadorZUV= \r\nHostPassaporteOficial=pass.local\r\n");
    const TColareConfiguracao padrao;
    EXPECT_EQ(c.HostEnvioOficial, padrao.HostEnvioOficial);
    EXPECT_EQ(c.HostEnvioTeste, padrao.HostEnvioTeste);
    EXPECT_EQ(c.HostWebService, padrao.HostWebService);
    EXPECT_EQ(c.AssinadorChave, QString::fromLatin1(TColareConfiguracao::kChaveAssinadorPadrao));
    EXPECT_EQ(c.UrlDownloadAssinadorZUV, padrao.UrlDownloadAssinadorZUV);
    // This key does have a value, which proves that the section was read and that the defaults
    // above are not just the result of a file that was ignored.
    EXPECT_EQ(c.HostPassaporteOficial, "pass.local");
    // The address built from the settings is compared as well, since an empty host would otherwise
    // show up only there.
    EXPECT_EQ(TColareRotas(c).GetBaseURLEnvio(TColareAmbiente::Oficial),
              TColareRotas(padrao).GetBaseURLEnvio(TColareAmbiente::Oficial));
}

// Only the length is checked: a text of ten characters gives its last two, then the sixth and
// seventh, then the first four, which turns "2024-03-07" into "07/03/2024". "2024-3-7" has eight
// characters and gives an empty text.
TEST(ColareUtilsTest, CourtDates) {
    const struct {
        const char *entrada;
        const char *esperado;
    } casos[] = {
        {"2024-03-07", "07/03/2024"},
        {"2024-3-7", ""},
        {"2024-03-07T10:00", ""},
        {"abcdefghij", "ij/fg/abcd"}, // ten characters are rearranged without any check
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TColareUtils::DataColareToString(c.entrada).toStdString(), c.esperado) << c.entrada;
    // The month and the day are padded to two digits, the form of ten characters that
    // DataColareToString expects.
    EXPECT_EQ(TColareUtils::ToDataColare(QDate(2024, 3, 7)), "2024-03-07");
    // The time is dropped without rounding, so one second before midnight still gives the same
    // day.
    EXPECT_EQ(TColareUtils::ToDataColare(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), "2024-12-31");
}

} // namespace
