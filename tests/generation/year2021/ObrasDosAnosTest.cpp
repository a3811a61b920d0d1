// The monthly COB of each exercise on one database: the order of its works. Where an exercise lists the
// distinct rows of the works and the units of their month's commitments, the rows come back sorted by
// their columns, organ and unit before the work's number; where it lists each work once, straight from
// its register, the works come by number, year and unit.
#include "generation/year2021/MensalDosAnos.h"

namespace {

class ObrasDosAnosTest : public MensalDosAnosTestBase {
protected:
    void SetUp() override {
        MensalDosAnosTestBase::SetUp();
        // the city hall's sheets 21 in unit 01002 (court code 2) and 22 in unit 01007 (court code 7)
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (7, 1, '01', '001', '07', '01007', 'OBRAS', 7)");
        for (const auto &[ficha, codlo] : {std::pair{21, "01002"}, std::pair{22, "01007"}})
            Insere("DESDIS", {{"DB", 1},
                              {"PK_DESDIS", ficha},
                              {"FICHA", ficha},
                              {"EMPRESA", 1},
                              {"EXTRA", "N"},
                              {"CODLO", QLatin1String(codlo)}});
    }
    // Work `numero` of the exercise `ano` in unit `codlo`, with a commitment of 10 March on sheet `ficha`.
    void ObraComEmpenho(int numero, int ano, const char *codlo, int ficha) {
        Insere("CADOBRA", {{"DB", 1},
                           {"SEQUENCIAL", numero},
                           {"NUMERO", numero},
                           {"ANO", QString::number(ano)},
                           {"EMPRESA", 1},
                           {"CODLO", QLatin1String(codlo)},
                           {"DESCRICAO", QStringLiteral("OBRA %1").arg(numero)}});
        Insere("DESPES", {{"DB", 1},
                          {"PK_DESPES", numero},
                          {"PKEMP", numero},
                          {"FICHA", ficha},
                          {"NEMPG", numero},
                          {"DATAE", QDate(ano, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", numero}},
               {}, {{"VADEM", "100"}});
    }
};

// Work 8 of unit 07 (its commitment on the sheet of unit 07) and work 9 of unit 02 (on the sheet of unit
// 02). 2022 to 2026 list the distinct rows of the works and their commitments' units, sorted: organ,
// unit, then number, so 9 under 02 before 8 under 07. 2018 to 2021 list the works of their register,
// one row each, with no order of the rows asked: they keep 8 before 9.
TEST_F(ObrasDosAnosTest, EachExerciseListsItsWorksInTheOrderOfItsStatement) {
    const struct {
        int ano;
        bool linhasDistintas;
    } casos[] = {{2026, true},  {2025, true},  {2024, true},  {2023, true}, {2022, true},
                 {2021, false}, {2020, false}, {2019, false}, {2018, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM CADOBRA");
        ObraComEmpenho(8, c.ano, "01007", 22);
        ObraComEmpenho(9, c.ano, "01002", 21);
        auto g = NovoDoAno(c.ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        const QString ano = QString::number(c.ano);
        const QString oito = QStringLiteral("10" "01" "07" "0008") + ano,
                      nove = QStringLiteral("10" "01" "02" "0009") + ano;
        QStringList obras;
        for (const QString &l : Linhas(QStringLiteral("COB03%1.txt").arg(c.ano % 100, 2, 10, QChar(u'0'))))
            obras << l.left(14);
        EXPECT_EQ(obras, (c.linhasDistintas ? QStringList{nove, oito} : QStringList{oito, nove}) +
                             QStringList{QStringLiteral("99") + Brancos(12)});
    }
}

// EOC of 2018 to 2021 finds a commitment's work by its number in the commitment's own database: another
// database kept in the same file with a work of the same number (of another year and unit) adds no
// record "11".
TEST_F(ObrasDosAnosTest, EocTakesTheWorkOfItsNumberInTheCommitmentsOwnDatabase) {
    Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    for (int ano : {2021, 2020, 2019, 2018}) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM CADOBRA");
        ObraComEmpenho(8, ano, "01007", 22);
        Exec("UPDATE DESPES SET CODIF = 1");
        Insere("CADOBRA", {{"DB", 2},
                           {"SEQUENCIAL", 18},
                           {"NUMERO", 8},
                           {"ANO", "2000"},
                           {"EMPRESA", 1},
                           {"CODLO", "01002"}});
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
        const QString eoc = QStringLiteral("EOC03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'));
        EXPECT_EQ(PartesDosRegistros(eoc, "10", {{27, 6}}), QStringList({"000008"}));
        EXPECT_EQ(PartesDosRegistros(eoc, "11", {{33, 2}, {35, 4}, {39, 4}}),
                  QStringList({QStringLiteral("07/0008/%1").arg(ano)}));
    }
}

// COB of 2020 and 2021 takes a work for its contract signed or its commitment made in the month, and its
// inspector, in the work's own database: work 8, whose own commitment is of February and whose own
// contract was signed in January, is not written for the commitment and the contract of March that
// another database kept in the same file has under the same numbers and code; work 9, of a commitment of
// March, has no inspector although the other database has one for a work 9 (M.COB.0009 and M.COB.0010).
TEST_F(ObrasDosAnosTest, CobReadsTheContractsCommitmentsAndInspectorOfTheWorksOwnDatabase) {
    for (int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        for (const char *t : {"DESPES", "CADOBRA", "CONTRATOS", "CONTRATOS_OBRA", "CADOBRAFISCAL", "CADFISCAL"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        ObraComEmpenho(8, ano, "01007", 22);
        ObraComEmpenho(9, ano, "01007", 22);
        Exec("UPDATE DESPES SET DATAE = DATEADD(-1 MONTH TO DATAE) WHERE PKEMP = 8");
        Insere("CONTRATOS", {{"DB", 1}, {"PK_CONTRATOS", 1}, {"CODIGO", "C1"}, {"DTASSI", QDate(ano, 1, 5)}});
        Insere("CONTRATOS_OBRA", {{"DB", 1}, {"CONTRATO", "C1"}, {"CODOBRA", 8}});
        // the other database: a contract C1 of March on its work 8, a commitment of March on work 8 and
        // an inspector of its work 9
        Insere("CONTRATOS", {{"DB", 2}, {"PK_CONTRATOS", 2}, {"CODIGO", "C1"}, {"DTASSI", QDate(ano, 3, 5)}});
        Insere("CONTRATOS_OBRA", {{"DB", 2}, {"CONTRATO", "C1"}, {"CODOBRA", 8}});
        Insere("DESPES", {{"DB", 2},
                          {"PK_DESPES", 108},
                          {"PKEMP", 108},
                          {"FICHA", 22},
                          {"NEMPG", 108},
                          {"DATAE", QDate(ano, 3, 10)},
                          {"TPEM", "OR"},
                          {"CODOBRA", 8}},
               {}, {{"VADEM", "100"}});
        Insere("CADFISCAL", {{"DB", 2}, {"CODIGO", 1}, {"NOME", "FISCAL B"}, {"CPF", "12345678901"}});
        Insere("CADOBRAFISCAL", {{"DB", 2}, {"NUMOBRA", 9}, {"NUMFISCAL", 1}, {"DTFIM", QDate(ano, 12, 31)}});
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        const QString arquivo = QStringLiteral("COB03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'));
        QStringList obras;
        for (const QString &r : Linhas(arquivo))
            obras << r.left(2) + u'/' + r.mid(6, 4);
        EXPECT_EQ(obras, QStringList({"10/0009", "99/    "}));
        QStringList fiscal;
        for (const QString &r : Log(*g, true).filter(u'|' + arquivo + u'|'))
            if (r.startsWith(u"M.COB.0009|") || r.startsWith(u"M.COB.0010|"))
                fiscal << r.section(u'|', 0, 0) + u'|' + r.section(u'|', -1).right(7);
        EXPECT_EQ(fiscal, QStringList({"M.COB.0009|9/" + QString::number(ano) + ")",
                                       "M.COB.0010|9/" + QString::number(ano) + ")"}));
    }
}

// COB's ten checks in 2018 to 2021, on the line of the work's record "10", which is written all the same,
// and the solution naming the work by its number and year: work 5 with nothing but its number, year and
// unit (every blank check, the unit of measure's list not looked at); work 6 complete but for a unit of
// measure "99", outside the list; work 7 complete, its unit "02" accepted although the problem's list does
// not name it; work 8 whose inspector has a name and no CPF (only the CPF is told).
TEST_F(ObrasDosAnosTest, EachExerciseChecksItsWorksWithTheTextsOfItsChecks) {
    const QString descricao[] = {"Campo Descrição da Obra Inválido",
                                 "Campo Latitude da Obra Inválido",
                                 "Campo Longitude da Obra Inválido",
                                 "Campo Unidade de Medida da Obra Inválido",
                                 "Campo Unidade de Medida da Obra Inválido",
                                 "Campo Quantidade da Unidade de Medida da Obra Inválido",
                                 "Campo Localização da Obra Inválido",
                                 "Campo Bairro da Obra Inválido",
                                 "Nome do Fiscal Obra Inválido",
                                 "CPF do Fiscal Obra Inválido"};
    const QString problema[] = {
        "Campo \"Descrição da Obra\" não pode ser vazio",
        "Campo \"Latitude da Obra\" não pode ser vazio",
        QString(), // left to the program
        "Campo \"Unidade de Medida da Obra\" não pode ser vazio",
        "Campo \"Unidade de Medida da Obra\" com informação inválida (Valores Aceitos: "
        "01,11,12,21,22,23,31,32,41,42,51,52,53,54)",
        "Campo \"Quantidade da Unidade de Medida da Obra\" não pode ser vazio",
        "Campo \"Localização da Obra\" não pode ser vazio",
        "Campo \"Bairro da Obra\" não pode ser vazio",
        "Campo \"Nome do Fiscal da Obra\" não pode ser vazio",
        "Campo \"CPF do Fiscal da Obra\" não pode ser vazio"};
    for (const int ano : {2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        Exec("DELETE FROM DESPES");
        Exec("DELETE FROM CADOBRA");
        Exec("DELETE FROM CADOBRAFISCAL");
        Exec("DELETE FROM CADFISCAL");
        for (int numero : {5, 6, 7, 8})
            ObraComEmpenho(numero, ano, "01002", 21);
        Exec("UPDATE CADOBRA SET DESCRICAO = '  ' WHERE NUMERO = 5");
        Exec("UPDATE CADOBRA SET LAT_INICIAL = -16.6869, LONG_INICIAL = -49.2648, QUANT = 120, "
             "LOCALIZACAO = 'RUA 1', BAIRRO = 'CENTRO' WHERE NUMERO <> 5");
        Exec("UPDATE CADOBRA SET UNIDADE = '99 - OUTRA' WHERE NUMERO = 6");
        Exec("UPDATE CADOBRA SET UNIDADE = '02 - M2' WHERE NUMERO IN (7, 8)");
        for (const auto &[numero, nome, cpf] :
             {std::tuple{6, "ANA", "12345678901"}, std::tuple{7, "JOSE", "98765432100"},
              std::tuple{8, "RUI", ""}}) {
            Insere(
                "CADFISCAL",
                {{"DB", 1}, {"CODIGO", numero}, {"NOME", QLatin1String(nome)}, {"CPF", QLatin1String(cpf)}});
            Insere("CADOBRAFISCAL",
                   {{"DB", 1}, {"NUMOBRA", numero}, {"NUMFISCAL", numero}, {"DTFIM", QDate(ano, 12, 31)}});
        }
        auto g = NovoDoAno(ano);
        ASSERT_TRUE(GeraMensal(*g, {"COB"}));
        const QString arquivo = QStringLiteral("COB03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'));
        const QStringList l = Linhas(arquivo);
        ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
        QStringList obras; // each work's record at its line
        for (const QString &r : l.mid(0, 4))
            obras << r.mid(6, 4) + u'/' + r.right(6);
        EXPECT_EQ(obras, QStringList({"0005/000001", "0006/000002", "0007/000003", "0008/000004"}));
        auto linha = [&](int obra, int check) {
            return QStringLiteral("M.COB.%1|E|%2|%3|")
                       .arg(check, 4, 10, QChar(u'0'))
                       .arg(arquivo)
                       .arg(obra - 4) +
                   problema[check - 1] +
                   QStringLiteral(
                       "|Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e "
                       "informe (CodObra: %1/%2)")
                       .arg(obra)
                       .arg(ano);
        };
        QStringList esperado;
        for (int check : {1, 2, 3, 4, 6, 7, 8, 9, 10})
            esperado << linha(5, check);
        esperado << linha(6, 5) << linha(8, 10);
        QStringList log = Log(*g, true).filter(u'|' + arquivo + u'|');
        // the problem of an empty longitude is the program's own
        for (QString &r : log)
            if (r.startsWith(u"M.COB.0003|"))
                r = r.section(u'|', 0, 3) + QStringLiteral("||") + r.section(u'|', 5);
        EXPECT_EQ(log, esperado);
        QStringList descricoes, esperadas;
        TClientDataSet *d = g->GetDataSourceLog();
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName("Arquivo").AsString() == arquivo)
                descricoes << d->FieldByName("erro").AsString() + u'|' +
                                  d->FieldByName("descricao").AsString();
        for (const QString &r : esperado)
            esperadas << r.section(u'|', 0, 0) + u'|' + descricao[r.mid(6, 4).toInt() - 1];
        EXPECT_EQ(descricoes, esperadas);
    }
}

} // namespace
