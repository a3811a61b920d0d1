// The values every layout body shares: dates never sent as the zero date, optional keys left out,
// mandatory ones as an error row naming the key and the column, the units of measure.
#include "court/layouts/JsonColare.h"

#include <gtest/gtest.h>

namespace {

using namespace jsoncolare;

struct TErro {
    QString Msg, Detalhe, Solucao;
};

// One row with a date column D and a timestamp column T holding the given values.
class JsonColareTest : public ::testing::Test {
protected:
    void Linha(const QVariant &d, const QVariant &t) {
        ds = std::make_unique<TClientDataSet>();
        ds->AddFieldDef("D", TFieldType::ftDate);
        ds->AddFieldDef("T", TFieldType::ftTimeStamp);
        ds->CreateDataSet();
        ds->Append();
        ds->FieldByName("D").SetValue(d);
        ds->FieldByName("T").SetValue(t);
        ds->Post();
    }
    TErroCampo Sink() {
        return [this](const QString &m, const QString &d, const QString &s) { erros.push_back({m, d, s}); };
    }
    std::unique_ptr<TClientDataSet> ds;
    std::vector<TErro> erros;
};

TEST_F(JsonColareTest, DatesAreIsoAndNullOrTheZeroDateIsNoDate) {
    const struct {
        QVariant valor;
        std::optional<std::string> esperado;
    } casos[] = {
        {QDate(2021, 2, 3), "2021-02-03"},
        {QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)), "2020-12-31"},
        {QVariant(), std::nullopt},
        {QDate(1899, 12, 30), std::nullopt},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), std::nullopt},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        Linha(c.valor, c.valor);
        EXPECT_EQ(Data(ds->FieldByName("D")), c.esperado);
        EXPECT_EQ(Data(ds->FieldByName("T")), c.esperado);
    }
}

TEST_F(JsonColareTest, AnOptionalDateIsLeftOutAndAMandatoryOneIsAnErrorNamingIt) {
    Linha(QDate(2021, 5, 6), QVariant());
    TJson o = TJson::object();
    DataOpcional(o, "dataA", *ds, "D");
    DataOpcional(o, "dataB", *ds, "T");
    EXPECT_EQ(TColareJson::Escrever(o), R"({"dataA":"2021-05-06"})");

    TJson m = TJson::object();
    EXPECT_TRUE(DataObrigatoria(m, "dataInicio", *ds, "D", "Proc. Licit. 1/21", Sink()));
    EXPECT_TRUE(erros.empty());
    EXPECT_FALSE(DataObrigatoria(m, "dataFim", *ds, "T", "Proc. Licit. 1/21", Sink()));
    EXPECT_EQ(TColareJson::Escrever(m), R"({"dataInicio":"2021-05-06"})") << "no key, no zero date";
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Msg, QString::fromUtf8("Data obrigatória não informada: dataFim."));
    EXPECT_EQ(
        erros[0].Detalhe,
        QString::fromUtf8("Proc. Licit. 1/21: o campo T (dataFim) está vazio; o registro não foi enviado."));
    EXPECT_FALSE(erros[0].Solucao.isEmpty());
}

TEST(JsonColareCodigos, UnitsOfMeasureNeedACourtCodeAboveZero) {
    const struct {
        const char *texto;
        std::optional<int> codigo;
    } casos[] = {{"1", 1},
                 {" 16 ", 16},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"-1", std::nullopt},
                 {"0", std::nullopt},
                 {"UN", std::nullopt},
                 {"1,5", std::nullopt}};
    for (const auto &c : casos)
        EXPECT_EQ(CodUnidadeMedida(QString::fromLatin1(c.texto)), c.codigo) << c.texto;
}

TEST(JsonColareCodigos, DocumentKindsAndNumbers) {
    EXPECT_EQ(TipoDocumento("02"), 1);
    EXPECT_EQ(TipoDocumento(" 01 "), 2);
    EXPECT_EQ(TipoDocumento("2"), std::nullopt);
    EXPECT_EQ(TColareJson::Escrever(
                  TJson::array({Numero(Currency::FromDouble(12.0)), Numero(Currency::FromDouble(2.5))})),
              "[12,2.5]");
}

} // namespace

namespace {

// An amount or a quantity of a body is written with the digits it holds, to its four decimals: the
// cents of a large amount are not lost, a whole value has no fraction, a negative keeps its sign.
TEST(JsonColareNumeros, AmountsAreWrittenWithTheDigitsTheyHold) {
    const struct {
        const char *Valor, *Texto;
    } casos[] = {{"0.01", "0.01"},
                 {"0.1", "0.1"},
                 {"1234567.89", "1234567.89"},
                 {"98765432109.87", "98765432109.87"},
                 {"12345678.9999", "12345678.9999"},
                 {"-0.5", "-0.5"},
                 {"-250.00", "-250"},
                 {"100", "100"},
                 {"0", "0"}};
    for (const auto &c : casos) {
        const auto v = Currency::Parse(QString::fromLatin1(c.Valor));
        ASSERT_TRUE(v.has_value()) << c.Valor;
        EXPECT_EQ(TColareJson::Escrever(Numero(*v)), QString::fromLatin1(c.Texto)) << c.Valor;
    }
}

} // namespace
