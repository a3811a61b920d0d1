// The 2024 monthly files from IDE to CON: a run of March 2024 writes each under the exercise's name with
// records of its layout's width.
#include "generation/year2024/Fixture2024.h"

#include <QMap>

#include <tuple>
#include <utility>

namespace {

class Mensal2024Test : public Teste2024Base {
protected:
    QStringList Tipos(const QString &nome) const {
        QStringList out;
        for (const QString &l : Linhas(nome))
            out << l.left(2);
        return out;
    }
};

TEST_F(Mensal2024Test, ARunOfMarchWritesEachFileUnderTheYearsNameAtItsWidth) {
    Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://transparencia' WHERE EMPRESA = 1");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', '122', "
         "'2001', '1', '00', '100')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12.345.678/0001-90', '02')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, UNIDADE) VALUES (1, "
         "8, 8, '2024', 1, '01001', 'PONTE', '02 - METRO')");
    // an advance of March by dispensation on the work, annulled in part
    auto empenho = [this](int pk, const QDate &data, const QString &valor, const QVariantMap &extra) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 20},
                {"NEMPG", pk},
                {"DATAE", data},
                {"TPEM", "AD"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "14"},
                {"DESDOBRO", "01"},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"LICIT", "DISPENSA"},
                {"PRODU", "MATERIAL"}},
               extra, {{"VADEM", valor}});
    };
    empenho(1, QDate(2024, 3, 10), "100.00", {{"CODOBRA", 8}});
    empenho(2, QDate(2024, 3, 20), "-40.00", {{"PKEMPA", 1}, {"TPEM", "AN"}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", QDate(2024, 3, 12)}}, {},
           {{"VADEM", "60.00"}});
    Responsavel(1, "1 - Gestor", "2024-01-01", "2024-12-31");

    const struct {
        const char *codigo, *arquivo;
        int largura;
        QStringList tipos;
    } arquivos[] = {
        {"IDE", "IDE.TXT", 28, {"10"}},
        {"ORGAO", "ORGAO.TXT", 413, {"10", "99"}},
        {"ISI", "ISI0324.txt", 638, {"10", "99"}},
        {"UOC", "UOC0324.txt", 390, {"10", "11", "99"}},
        {"REC", "REC0324.txt", 160, {"99"}},
        {"ARE", "ARE0324.txt", 289, {"99"}},
        {"AOC", "AOC0324.txt", 86, {"99"}},
        {"COB", "COB0324.txt", 324, {"10", "99"}},
        {"EMP", "EMP0324.txt", 979, {"10", "11", "12", "99"}},
        {"ANL", "ANL0324.txt", 349, {"10", "11", "99"}},
        {"EOC", "EOC0324.txt", 77, {"10", "11", "99"}},
        {"LQD", "LQD0324.txt", 357, {"10", "11", "99"}},
        {"ALQ", "ALQ0324.txt", 242, {"99"}},
        {"EXT", "EXT0324.txt", 90, {"99"}},
        {"AEX", "AEX0324.txt", 78, {"99"}},
        {"OPS", "OPS0324.txt", 443, {"99"}},
        {"AOP", "AOP0324.txt", 391, {"99"}},
        {"RSP", "RSP0324.txt", 157, {"99"}},
        {"CON", "CON0324.txt", 939, {"99"}},
    };
    QStringList codigos;
    for (const auto &a : arquivos)
        codigos << QLatin1String(a.codigo);
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const auto &a : arquivos) {
        const QString nome = QLatin1String(a.arquivo);
        EXPECT_EQ(Tipos(nome), a.tipos) << a.arquivo;
        for (const QString &l : Linhas(nome))
            EXPECT_EQ(l.size(), a.largura) << a.arquivo << ": " << l.left(20).toStdString();
    }
    // the advance of March 2024: its classification, number and date, and the modality of its dispensation
    const QString emp = Linhas("EMP0324.txt").value(0);
    EXPECT_EQ(emp.mid(2, 31), Reg({"0001", "01", "01", "04", "122", "2001", "33901401", "000001"}));
    EXPECT_EQ(emp.mid(33, 2), "10");
    EXPECT_EQ(emp.mid(571, 8), "10032024");
}

// Two commitments carried over from 2023 (77 and 88), each cancelled in part on 10 March 2024: 2024's
// RSP is 2025's, which numbers the cancellations of one date across the whole file, so the second
// cancellation of the 10th is number 2 though it is the first of its own commitment.
TEST_F(Mensal2024Test, RspNumbersTheCancellationsOfOneDateAcrossTheWholeFile) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    RestoAPagar(10, 77, QDate(2023, 5, 20));
    RestoAPagar(11, 88, QDate(2023, 6, 20));
    CancelamentoResto(20, 10, QDate(2024, 3, 10), "-30");
    CancelamentoResto(21, 11, QDate(2024, 3, 10), "-40");
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    EXPECT_EQ(Tipos("RSP0324.txt"), QStringList({"10", "11", "10", "11", "99"}));
    // date of the cancellation (positions 113-120) and its number (121-123), in the file's order
    QStringList cancelamentos;
    for (const QString &l : Linhas("RSP0324.txt"))
        if (l.startsWith(u"11"))
            cancelamentos << l.mid(112, 11);
    EXPECT_EQ(cancelamentos, QStringList({"10032024001", "10032024002"}));
}

// ORGAO and UOC of 2024 are 2025's: an empty (or blank) area code, telephone number, street or house
// number counts as a missing one.
TEST_F(Mensal2024Test, OrgaoAndUocTakeAnEmptyTelephonePartStreetOrHouseNumberAsMissing) {
    ConfereVaziosComoNulos([this] { return Novo2024(); }, 2024);
}

// The month's update of a debt (VLATUALIZACAO) takes the movements of the kinds 2, 5, 8, 11 and 12: a
// movement of kind 5 of 100 and one of kind 2 of 30 in March make an update of 130; the balance moves by
// both (1000 + 100 + 30).
TEST_F(Mensal2024Test, DicCountsAMovementOfKindFiveInTheMonthsUpdate) {
    Insere("DESFOR", {{"DB", 1},
                      {"PK_DESFOR", 1},
                      {"CODIF", 1},
                      {"NOME", "BANCO ESTADUAL S/A"},
                      {"INSMF", "12.345.678/0001-90"},
                      {"CODTIP", "02"}});
    Insere("DIVIDA", {{"DB", 1},
                      {"PKDIV", 1},
                      {"NDIV", "1"},
                      {"EMPRESA", 1},
                      {"PODER", "01"},
                      {"ORGAO", "001"},
                      {"UNIDADE", "01"},
                      {"LEI", "45"},
                      {"LEI_DATA", QDate(2019, 6, 10)},
                      {"DATA_INSCR", QDate(2020, 1, 15)},
                      {"CODIF", 1},
                      {"ORIGEM", 1},
                      {"NATUREZA", 2},
                      {"GRUPO", 1},
                      {"TIPO", 1}});
    Insere("DIVIDA_PARCELA", {{"DB", 1}, {"PKDIVPARC", 1}, {"PKDIV", 1}});
    for (const auto &[tipo, data, valor] : {std::tuple{1, QDate(2020, 1, 15), "1000"},
                                            std::tuple{5, QDate(2024, 3, 10), "100"},
                                            std::tuple{2, QDate(2024, 3, 11), "30"}})
        Insere("DIVIDA_PARCELA_MOV", {{"DB", 1}, {"PKDIVPARC", 1}, {"TIPO_LAN", tipo}, {"DTLAN", data}}, {},
               {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Saida("DIC0324.txt"),
              Arquivo({Reg({"10", "01", "01", "03", "00452019", "10062019", S("BANCO ESTADUAL S/A", 80), "1",
                            "12345678000190", "0000001000,00", zero, zero, zero, zero, "0000000130,00",
                            "0000001130,00", "000001"}),
                       Trailer(208, 2)}));
}

// Commitments 455 (of the registered former unit 01001), 456 (without former unit) and 457 (of the
// unregistered 09999), each carried with 300 and paid 120 on 10 March: the month's payments count for
// every one of them, a commitment without registered former unit under unit 00.
TEST_F(Mensal2024Test, RspCountsThePaymentsOfACommitmentWithoutRegisteredFormerUnit) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
         "'12345678000190', '02')");
    const struct {
        int pk, nempg;
        QVariant unidade;
    } restos[] = {{61, 455, "01001"}, {62, 456, QVariant()}, {63, 457, "09999"}};
    for (const auto &r : restos) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", r.pk},
                {"PKEMP", r.pk},
                {"FICHA", 30},
                {"NEMPG", r.nempg},
                {"DATAE", QDate(2023, 5, 20)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", r.unidade},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.01"},
                {"VAORIGINAL", 300}},
               {}, {{"VADEM", "300"}});
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", r.pk}, {"PKEMP", r.pk}, {"DTLAN", QDate(2024, 3, 10)}}, {},
               {{"VALOR", "120"}});
    }
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // by commitment number: the unit of its allocation of origin and what was paid in the month
    QMap<QString, QString> registros;
    for (const QString &r : Linhas("RSP0324.txt"))
        if (r.startsWith(u"10"))
            registros.insert(r.mid(48, 6), r.mid(29, 2) + u'/' + r.mid(138, 13));
    const QString pago = QStringLiteral("0000000120,00");
    EXPECT_EQ(registros, (QMap<QString, QString>{{"000455", "01/" + pago}, {"000456", "00/" + pago},
                                                 {"000457", "00/" + pago}}));
}

// Work 1 of the city hall (unit 01001) is named in March by a commitment of the city hall on a sheet of
// unit 01001 and by one of entity 2 on a sheet of unit 01002: the work takes the units of every
// commitment naming its number, so it is written once for each unit, 01 and 02.
TEST_F(Mensal2024Test, CobWritesAWorkUnderTheUnitOfEveryCommitmentNamingIt) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'FUNDO', 2, 5)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 20, 20, 1, 'N', '01001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 21, 21, 2, 'N', '01002')");
    Insere("CADOBRA", {{"DB", 1},
                       {"SEQUENCIAL", 1},
                       {"NUMERO", 1},
                       {"ANO", "2024"},
                       {"EMPRESA", 1},
                       {"CODLO", "01001"},
                       {"DESCRICAO", "PONTE"},
                       {"UNIDADE", "02 - METRO"},
                       {"QUANT", 120},
                       {"LOCALIZACAO", "RUA 1"},
                       {"BAIRRO", "CENTRO"}},
           {}, {{"LAT_INICIAL", "-16.6869"}, {"LONG_INICIAL", "-49.2643"}});
    for (const auto &[pk, ficha] : {std::pair{1, 20}, std::pair{2, 21}})
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", pk},
                          {"PKEMP", pk},
                          {"FICHA", ficha},
                          {"NEMPG", pk},
                          {"DATAE", QDate(2024, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", 1}},
               {}, {{"VADEM", "100.00"}});
    auto g = Novo2024();
    ASSERT_TRUE(GeraMensal(*g, {"COB"}));
    QStringList unidades;
    for (const QString &l : Linhas("COB0324.txt"))
        if (l.startsWith(u"10"))
            unidades << l.mid(2, 4) + u'|' + l.mid(6, 4);
    unidades.sort();
    EXPECT_EQ(unidades, QStringList({"0101|0001", "0102|0001"}));
}

} // namespace
