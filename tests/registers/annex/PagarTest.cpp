// Payables, unpaid balances of previous years and extra-budget movements of entity 1, March 2026.
#include "AnexosFixture.h"
#include "registers/annex/RelPagar.h"

namespace {

using PagarTest = AnexosTest;

TEST_F(PagarTest, PayablesInCreditorOrderWithSignedBalances) {
    ExecTodos({
        // A reinforcement of E2 after the month's end: ignored.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "REFORCO) VALUES (1, 14, 14, 2, 101, 2, '2026-04-05', 50.00, 2, '3.3.90.30.00', 'RF', 's')",
        // E15: settled 100, paid 130 in March (overpaid by 30).
        "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 5, 5, 'ALFA SERVICOS')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 15, 15, 101, 15, '2026-03-18', 100.00, 5, '3.3.90.30.00', 'OR')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 15, 15, 1, "
        "'2026-03-18', 100.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 15, 15, 1, '2026-03-19', "
        "130.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Despesa_Pagar_GO>();
    // EMP|FICHA|DATA|DOTAÇÃO|CREDOR|NO MÊS|PROC.|NÃO PROC.|TOTAL|BAIXA MÊS|ACUM.|SALDO PROC.|SALDO NÃO PROC.
    // E2: committed 2000 + 300 (March reinforcement) = 2300, annulled 200, settled 1500 less 200 returned
    // by the annulment = 1300, paid 1000. E1 was settled and paid in February: nothing in the month.
    // E6 is settled only in April.
    EXPECT_EQ(
        Linhas(doc, TBandKind::Detail),
        (QStringList{
            "15|101|18/03/2026|02.3.3.90.30.00 / 1000000.|ALFA SERVICOS|100,00|100,00|0,00|100,00|"
            "130,00|130,00|-30,00|0,00",
            "2|101|05/03/2026|02.3.3.90.30.00 / 1000000.|CONSTRUTORA DOIS|2.300,00|1.300,00|1.000,00|"
            "2.300,00|1.000,00|1.000,00|500,00|600,00",
            "5|102|01/03/2026|02.3.1.90.11.00 / 1500000.|FOLHA DE PAGAMENTO|5.000,00|5.000,00|0,00|"
            "5.000,00|5.000,00|5.000,00|0,00|0,00",
            "6|101|02/03/2026|02.3.3.90.39.00 / 1000000.|FOLHA DE PAGAMENTO|700,00|0,00|700,00|700,00|"
            "0,00|0,00|0,00|700,00",
            "1|101|10/02/2026|02.3.3.90.30.00 / 1000000.|FORNECEDOR UM LTDA|0,00|1.000,00|0,00|1.000,00|"
            "0,00|1.000,00|0,00|0,00"}));
    EXPECT_TRUE(
        Linhas(doc, TBandKind::Summary)
            .value(0)
            .startsWith("TOTAL|8.100,00|7.400,00|1.700,00|9.100,00|6.130,00|7.130,00|470,00|1.300,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
    EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Landscape);
    const QString cab = Linhas(doc, TBandKind::ColumnHeader).value(0);
    for (const char *c : {"TOTAL INSCRITO ", "SALDO ATUAL", "NO MÊS ", "NÃO PROCES.", "BAIXA MÊS", "ACUM."})
        EXPECT_TRUE(cab.contains(QString::fromUtf8(c))) << c;
}

TEST_F(PagarTest, PayablesOfFebruaryLeaveOutLaterCommitments) {
    const TReportDocument doc = Rodar<TdmRel_Despesa_Pagar_GO>("02");
    // Only E1 was made by 28.02; it was committed, settled and paid in February.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"1|101|10/02/2026|02.3.3.90.30.00 / 1000000.|FORNECEDOR UM LTDA|1.000,00|1.000,00|"
                           "0,00|1.000,00|1.000,00|1.000,00|0,00|0,00"}));
}

TEST_F(PagarTest, PayablesOfALeapFebruaryRunToItsTwentyNinthAndNetTheMonthsAnnulledPayments) {
    ExecTodos({
        "UPDATE CADCLI SET MEXER = '2024'",
        // E40 of 29.02.2024 with what happened to it on the last day of February and on 1 March.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 40, 40, 101, 40, '2024-02-29', 1000.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "REFORCO) VALUES (1, 41, 41, 40, 101, 40, '2024-02-29', 100.00, 1, '3.3.90.30.00', 'RF', 'S')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "REFORCO) VALUES (1, 42, 42, 40, 101, 40, '2024-03-01', 50.00, 1, '3.3.90.30.00', 'RF', 'S')",
        // an annulment of 80 whose 30 paid are given back in February, another of 20 on 1 March
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "VAPAG, DTPAG) VALUES (1, 43, 43, 40, 101, 40, '2024-02-29', -80.00, 1, '3.3.90.30.00', 'DA', 30.00, "
        "'2024-02-29')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "VAPAG, DTPAG) VALUES (1, 44, 44, 40, 101, 40, '2024-03-01', -20.00, 1, '3.3.90.30.00', 'DA', 5.00, "
        "'2024-03-01')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 40, 40, 1, '2024-02-29', "
        "600.00)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 41, 40, 2, '2024-03-01', "
        "200.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 40, 40, 1, '2024-01-31', "
        "70.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 41, 40, 1, '2024-02-29', "
        "500.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 42, 40, 2, '2024-03-01', "
        "100.00)",
        // made on 1 March: after the month
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 45, 45, 101, 45, '2024-03-01', 900.00, 1, '3.3.90.30.00', 'OR')",
    });
    const TReportDocument doc = Rodar<TdmRel_Despesa_Pagar_GO>("02");
    // NO MÊS 1000 + 100; committed 1100; settled 600; paid 70 + 500; the month's payments 500 less the
    // 30 given back; balances 600 - 570 and 1100 - 80 annulled - 600.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"40|101|29/02/2024|02.3.3.90.30.00 / 1000000.|FORNECEDOR UM LTDA|1.100,00|600,00|"
                           "500,00|1.100,00|470,00|570,00|30,00|420,00"}));
}

TEST_F(PagarTest, UnpaidBalanceRowRules) {
    // Amounts in cents.
    const struct {
        qint64 processado, nprocessado, anulado, baixaP, empPagoP, empPagoNP, subPagoP, subPagoNP;
        qint64 pagoP, pagoNP, saldo, inscrito;
    } casos[] = {
        // Processed payments above the processed amount: the excess goes to the second column.
        {60000, 40000, 5000, 70000, 70000, 0, 0, 0, 60000, 10000, 25000, 100000},
        // Unprocessed payments above the unprocessed amount go back to the first column.
        {60000, 40000, 0, 50000, 0, 30000, 0, 20000, 10000, 40000, 50000, 100000},
        // Nothing paid, nothing cancelled: the balance is what was inscribed.
        {0, 25000, 0, 0, 0, 0, 0, 0, 0, 0, 25000, 25000},
        // Paid above the inscribed amount: a negative balance.
        {10000, 0, 0, 13000, 0, 0, 0, 0, 0, 0, -3000, 10000},
        // A cancellation counts by its size whatever its sign.
        {0, 30000, -10000, 0, 0, 0, 0, 0, 0, 0, 20000, 30000},
        // Nothing inscribed: payments stay where they are.
        {0, 0, 0, 0, 4000, 0, 0, 0, 4000, 0, 0, 0},
        // Cents that binary floating point cannot hold: 0,10 + 0,20 paid of 0,30 processed is exactly
        // all of it (as doubles it came out above 0,30 and moved a sliver to the other column).
        {30, 0, 0, 30, 10, 0, 20, 0, 30, 0, 0, 30},
    };
    const auto m = [](qint64 centavos) { return Currency::FromRaw(centavos * 100); };
    for (const auto &c : casos) {
        TdmRel_Restos_Pagar_GO::TValores v;
        v.Processado = m(c.processado);
        v.NProcessado = m(c.nprocessado);
        v.Anulado = m(c.anulado);
        v.BaixaP = m(c.baixaP);
        v.EmpPagoP = m(c.empPagoP);
        v.EmpPagoNP = m(c.empPagoNP);
        v.SubPagoP = m(c.subPagoP);
        v.SubPagoNP = m(c.subPagoNP);
        const auto r = TdmRel_Restos_Pagar_GO::Calcular(v);
        EXPECT_EQ(r.PagoP, m(c.pagoP)) << r.PagoP.ToString().toStdString();
        EXPECT_EQ(r.PagoNP, m(c.pagoNP)) << r.PagoNP.ToString().toStdString();
        EXPECT_EQ(r.Saldo, m(c.saldo)) << r.Saldo.ToString().toStdString();
        EXPECT_EQ(r.Inscrito, m(c.inscrito)) << r.Inscrito.ToString().toStdString();
    }
}

TEST_F(PagarTest, UnpaidBalancesTakeEarlierYearsAtJanuaryFirstAndTheExerciseAtTheMonthsEnd) {
    ExecTodos({
        "UPDATE DESDIS SET CATEC = '3.3.90.30.00', FONGRUPO = '100', FONCODIGO = '0000', RPROC = 'S' "
        "WHERE FICHA = 105",
        "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 6, 6, 'BETA OBRAS')",
        "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 7, 7, 'GAMA LTDA')",
        "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 8, 8, 'DELTA SERVICOS')",
        // E20 of 2025: 1000, 600 settled in 2025 (processed), 700 paid in March through an
        // apportionment, 50 cancelled in March.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM, PROC) "
        "VALUES (1, 20, 20, 105, 20, '2025-11-05', 1000.00, 6, '0', '2025/77')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 20, 20, 1, "
        "'2025-11-20', 600.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 20, 20, 1, '2026-03-10', "
        "700.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CONTA) "
        "VALUES (1, 20, 1, 20, 1, '2026-03-10', 700.00, '0001')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 23, 23, 20, 105, 20, '2026-03-05', -50.00, 6)",
        // E21 of 2025: 250 unsettled at 01.01 (settled in February, which the balance at 01.01 does not see).
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 21, 21, 105, 21, '2025-06-01', 250.00, 7)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 21, 21, 1, "
        "'2026-02-15', 250.00)",
        // E22 of 2026 on the same account: 300 settled in February, paid only in April.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 22, 22, 105, 22, '2026-02-01', 300.00, 8)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 22, 22, 1, "
        "'2026-02-10', 300.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 22, 22, 1, '2026-04-10', "
        "100.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    const QString dot = "0200201041220001.3.3.90.30.00 / 1000000.";
    // EMP|PROCESSO|DATA|DOTAÇÃO|CREDOR|INSCRITO|PROC.|NÃO PROC.|PERÍODO|ACUMULADO|CANCELADO|SALDO
    // E20: balance 1000 - 700 paid - 50 cancelled. E9 (fixture): 400 unsettled, paid 400 in March.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{
                  "0020|2025/77|05/11/2025|" + dot +
                      "|6 - BETA OBRAS|1.000,00|600,00|400,00|600,00|100,00|"
                      "50,00|250,00",
                  "0009|10/12/2025|" + dot + "|4 - CREDOR DE RESTOS|400,00|0,00|400,00|0,00|0,00|0,00|0,00",
                  "0022|01/02/2026|" + dot + "|8 - DELTA SERVICOS|300,00|300,00|0,00|0,00|0,00|0,00|300,00",
                  "0021|01/06/2025|" + dot + "|7 - GAMA LTDA|250,00|0,00|250,00|0,00|0,00|0,00|250,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary)
                    .value(0)
                    .startsWith("TOTAL|1.950,00|900,00|1.050,00|600,00|100,00|50,00|800,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
    const QString cab = Linhas(doc, TBandKind::ColumnHeader).value(0);
    for (const char *c :
         {"TOTAL INSCRITO ", "TOTAL BAIXADO", "PERÍODO", "ACUMULADO", "CANCELADO", "SALDO ATUAL"})
        EXPECT_TRUE(cab.contains(QString::fromUtf8(c))) << c;
}

TEST_F(PagarTest, UnpaidBalancePaymentsCountUpToTheMonthsEndBySettlementBeforeOrWithinTheExercise) {
    ExecTodos({
        "UPDATE DESDIS SET RPROC = 'S' WHERE FICHA = 105",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO, BALCO, RPROC) "
        "VALUES (1, 106, 106, 1, 'S', '04', '02002010412200012001', '0200201', '321100', 'N')",
        // E70, a processed balance: settled on 31.12 of the year before, paid 300 on the month's last
        // day and 200 on 1 April.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 70, 70, 105, 70, '2025-10-01', 1000.00, 1, '0')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 70, 70, 1, "
        "'2025-12-31', 1000.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 70, 70, 1, '2026-03-31', "
        "300.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 71, 70, 2, '2026-04-01', "
        "200.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR, CONTA) "
        "VALUES (1, 70, 1, 70, '2026-03-31', 300.00, '0001')",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR, CONTA) "
        "VALUES (1, 71, 1, 70, '2026-04-01', 200.00, '0001')",
        // E71, an unprocessed balance settled within the exercise and paid in March.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 71, 71, 106, 71, '2025-10-02', 500.00, 2, '0')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 71, 71, 1, "
        "'2026-01-02', 500.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 72, 71, 1, '2026-03-10', "
        "500.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR, CONTA) "
        "VALUES (1, 72, 1, 71, '2026-03-10', 500.00, '0001')",
    });
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    const auto linha = [&](const QString &credor) {
        for (const QString &l : Linhas(doc, TBandKind::Detail))
            if (l.contains("|" + credor + "|"))
                return l.section(u'|', -8);
        return QString();
    };
    // CREDOR|INSCRITO|PROC.|NÃO PROC.|PERÍODO|ACUMULADO|CANCELADO|SALDO
    EXPECT_EQ(linha("1 - FORNECEDOR UM LTDA"),
              "1 - FORNECEDOR UM LTDA|1.000,00|1.000,00|0,00|300,00|0,00|0,00|700,00");
    EXPECT_EQ(linha("2 - CONSTRUTORA DOIS"), "2 - CONSTRUTORA DOIS|500,00|0,00|500,00|0,00|500,00|0,00|0,00");
}

// A settlement on 1 January of the exercise is one within it: its payments count on an unprocessed
// sheet and not on a processed one.
TEST_F(PagarTest, UnpaidBalancePaymentsTakeASettlementOfJanuaryFirstAsWithinTheExercise) {
    ExecTodos({
        "UPDATE DESDIS SET RPROC = 'S' WHERE FICHA = 105",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO, BALCO, RPROC) "
        "VALUES (1, 106, 106, 1, 'S', '04', '02002010412200012001', '0200201', '321100', 'N')",
        // E80 on the processed sheet and E81 on the unprocessed one: settled whole on 1 January, 100
        // paid in March.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 80, 80, 105, 80, '2025-10-01', 1000.00, 1, '0')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 80, 80, 1, "
        "'2026-01-01', 1000.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 80, 80, 1, '2026-03-10', "
        "100.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR, CONTA) "
        "VALUES (1, 80, 1, 80, '2026-03-10', 100.00, '0001')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 81, 81, 106, 81, '2025-10-02', 500.00, 2, '0')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 81, 81, 1, "
        "'2026-01-01', 500.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 81, 81, 1, '2026-03-10', "
        "100.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR, CONTA) "
        "VALUES (1, 81, 1, 81, '2026-03-10', 100.00, '0001')",
    });
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    const auto linha = [&](const QString &credor) {
        for (const QString &l : Linhas(doc, TBandKind::Detail))
            if (l.contains("|" + credor + "|"))
                return l.section(u'|', -8);
        return QString();
    };
    // CREDOR|INSCRITO|PROC.|NÃO PROC.|PERÍODO|ACUMULADO|CANCELADO|SALDO. Both were settled by 1 January,
    // so all is processed; E81's 100 paid unprocessed goes over its unprocessed 0 to the first column.
    EXPECT_EQ(linha("1 - FORNECEDOR UM LTDA"),
              "1 - FORNECEDOR UM LTDA|1.000,00|1.000,00|0,00|0,00|0,00|0,00|900,00");
    EXPECT_EQ(linha("2 - CONSTRUTORA DOIS"), "2 - CONSTRUTORA DOIS|500,00|500,00|0,00|100,00|0,00|0,00|400,00");
}

TEST_F(PagarTest, AnUnpaidBalanceSettledInPartsCountsItsPaymentOnce) {
    ExecTodos({
        "UPDATE DESDIS SET RPROC = 'S' WHERE FICHA = 105",
        "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 6, 6, 'BETA OBRAS')",
        // E30 of 2025: 1000, settled in two parts in 2025 (250 + 350, processed), 700 paid in March
        // through one apportionment.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 30, 30, 105, 30, '2025-11-05', 1000.00, 6, '0')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 30, 30, 1, "
        "'2025-11-20', 250.00)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 31, 30, 2, "
        "'2025-12-10', 350.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 30, 30, 1, '2026-03-10', "
        "700.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CONTA) "
        "VALUES (1, 30, 1, 30, 1, '2026-03-10', 700.00, '0001')",
    });
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    // INSCRITO|PROC.|NÃO PROC.|PERÍODO|ACUMULADO|CANCELADO|SALDO: 700 paid against 600 processed, the
    // 100 over it in the second column; the balance 1000 - 700.
    const QString e30 = Linhas(doc, TBandKind::Detail).value(0);
    EXPECT_TRUE(e30.endsWith("|6 - BETA OBRAS|1.000,00|600,00|400,00|600,00|100,00|0,00|300,00"))
        << e30.toStdString();
}

// Which commitments the unpaid balances take: only sheets of the entity's unpaid-balance accounts that
// are extra-budget, a commitment of the exercise once (at the month's end) even when it dates from
// 1 January, and a commitment paid in parcels counted through its parcels alone.
TEST_F(PagarTest, UnpaidBalancesTakeExtraBudgetSheetsACommitmentOfTheExerciseOnceAndParcelsOnce) {
    ExecTodos({
        "UPDATE DESDIS SET RPROC = 'S' WHERE FICHA = 105",
        // Sheet 107: an unpaid-balance ledger account on a budget sheet.
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO, BALCO, RPROC) "
        "VALUES (1, 107, 107, 1, 'N', '04', '02002010412200012001', '0200201', '321100', 'S')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 41, 41, 107, 41, '2025-08-01', 200.00, 2, '0')",
        // E40 of 2025, paid in parcels: settled 1000 in December, a parcel of 400 paid in March with its
        // apportionment.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 40, 40, 105, 40, '2025-09-01', 1000.00, 1, '1')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 40, 40, 1, "
        "'2025-12-01', 1000.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, DTPAG, VAPAG) VALUES (1, 40, 40, 1, 1, "
        "'2026-03-10', 400.00)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CONTA) "
        "VALUES (1, 40, 1, 40, 1, '2026-03-10', 400.00, '0001')",
        // E42 of the exercise, dated 1 January, unsettled.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, SUBEM) "
        "VALUES (1, 42, 42, 105, 42, '2026-01-01', 300.00, 3, '0')",
    });
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    QStringList linhas;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        linhas << l.section(u'|', 0, 0) + "|" + l.section(u'|', -8);
    // EMP|CREDOR|INSCRITO|PROC.|NÃO PROC.|PERÍODO|ACUMULADO|CANCELADO|SALDO, by creditor name. E9 is the
    // fixture's; E40's balance is 1000 less the 400 paid.
    EXPECT_EQ(linhas, (QStringList{"0009|4 - CREDOR DE RESTOS|400,00|0,00|400,00|0,00|0,00|0,00|0,00",
                                   "0042|3 - FOLHA DE PAGAMENTO|300,00|0,00|300,00|0,00|0,00|0,00|300,00",
                                   "0040|1 - FORNECEDOR UM LTDA|1.000,00|1.000,00|0,00|400,00|0,00|0,00|600,00"}));
}

// The appropriation text of an unpaid balance: the commitment's former program and economic codes and
// its own source when it has them, else its sheet's; the link code is always the commitment's.
TEST_F(PagarTest, UnpaidBalanceAppropriationTakesTheCommitmentsFormerCodesBeforeTheSheets) {
    ExecTodos({
        "UPDATE DESDIS SET CATEC = '3.3.90.30.00', FONGRUPO = '100', FONCODIGO = '0000' WHERE FICHA = 105",
        "UPDATE DESPES SET CFPRO_ANT = '020020104122000990001', CATEC_ANT = '4.4.90.52.01', FRG = '200', "
        "FRC = '1111', VINCODIGO = '123456', PROC = 'P-9' WHERE PKEMP = 9",
        // E50 of 2025 on the same sheet, nothing of its own but the link code: 500 unsettled.
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, VINCODIGO, PROC) "
        "VALUES (1, 50, 50, 105, 50, '2025-07-01', 500.00, 2, '1001', 'P-50')",
    });
    QStringList linhas;
    for (const QString &l : Linhas(Rodar<TdmRel_Restos_Pagar_GO>(), TBandKind::Detail))
        linhas << l.section(u'|', 0, 4);
    // EMP|PROCESSO|DATA|DOTAÇÃO/FONTE|CREDOR, by creditor name: 16 characters of the program code, 12 of
    // the economic code, the source group and code, the link code.
    EXPECT_EQ(linhas, (QStringList{"0050|P-50|01/07/2025|0200201041220001.3.3.90.30.00 / 1000000.1001|"
                                   "2 - CONSTRUTORA DOIS",
                                   "0009|P-9|10/12/2025|0200201041220009.4.4.90.52.01 / 2001111.123456|"
                                   "4 - CREDOR DE RESTOS"}));
}

TEST_F(PagarTest, UnpaidBalanceCreditorTextIsCutToItsFiftyCharactersInsteadOfStoppingTheReport) {
    // A creditor name of the full 50 characters: code, " - " and name come to 54.
    Exec("UPDATE DESFOR SET NOME = 'CONSTRUTORA E INCORPORADORA DE OBRAS PUBLICAS LTDA' WHERE CODIF = 4");
    const TReportDocument doc = Rodar<TdmRel_Restos_Pagar_GO>();
    const QStringList linhas = Linhas(doc, TBandKind::Detail);
    ASSERT_EQ(linhas.size(), 1);
    // E9 of 2025: the first 50 characters of "4 - CONSTRUTORA E INCORPORADORA DE OBRAS PUBLICAS LTDA".
    EXPECT_EQ(linhas.value(0).section(u'|', 3, 3).trimmed(),
              "4 - CONSTRUTORA E INCORPORADORA DE OBRAS PUBLICAS");
    EXPECT_TRUE(linhas.value(0).endsWith("|400,00|0,00|400,00|0,00|0,00|0,00|0,00"))
        << linhas.value(0).toStdString();
}

// A creditor code is unique across the file: both reports name the creditor whose register row another
// client database wrote.
TEST_F(PagarTest, PayablesAndUnpaidBalancesNameTheCreditorWrittenUnderAnotherClientDatabase) {
    Exec("UPDATE DESFOR SET DB = 2 WHERE CODIF IN (2, 4)");
    const QStringList pagar = Linhas(Rodar<TdmRel_Despesa_Pagar_GO>(), TBandKind::Detail);
    EXPECT_TRUE(pagar.contains("2|101|05/03/2026|02.3.3.90.30.00 / 1000000.|CONSTRUTORA DOIS|2.300,00|1.300,00|"
                               "1.000,00|2.300,00|1.000,00|1.000,00|500,00|600,00"))
        << pagar.join('\n').toStdString();
    const QStringList restos = Linhas(Rodar<TdmRel_Restos_Pagar_GO>(), TBandKind::Detail);
    ASSERT_EQ(restos.size(), 1) << restos.join('\n').toStdString();
    EXPECT_EQ(restos.value(0).section(u'|', 3, 3).trimmed(), "4 - CREDOR DE RESTOS");
}

TEST_F(PagarTest, ExtraBudgetListsAccountsWithMovementOfTheMonthOnly) {
    ExecTodos({
        // An unpaid-balance account with receipts and payments in March: never listed.
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, DESCRICAO) VALUES (1, 506, 1, 506, "
        "'321100', 'RESTOS')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 206, 206, '2188.01', 1, 'S', 506, '321100')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 40, 206, '2026-03-03', 10.00)",
        "UPDATE DESDIS SET FICHA_EXTRA = 506 WHERE FICHA = 105",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR) "
        "VALUES (1, 40, 1, 9, '2026-03-07', 400.00)",
        // March payments of the adiantamentos account (E12) and the pension account (none before).
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR) "
        "VALUES (1, 41, 1, 12, '2026-03-06', 60.00)",
    });
    const TReportDocument doc = Rodar<TDMRelDespRecExtra_GO>();
    // 503: receipts 50, paid 60; 501: receipts 200 (February's 150 and payment are out); 504: 500 - 100.
    // 502 and 505 have no movement in March.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"503|ADIANTAMENTOS|50,00|60,00", "501|INSS RETIDO|200,00|0,00",
                           "504|TRANSFERÊNCIAS DA PREFEITURA|400,00|0,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("Total Geral:|650,00|60,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
}

// Every extra-budget account of the entity with a movement in the month: one without ledger account is
// no unpaid-balance account and prints; an account of another entity does not, whatever its receipts.
TEST_F(PagarTest, ExtraBudgetListsAnAccountWithoutLedgerAccountAndNoneOfAnotherEntity) {
    ExecTodos({
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, DESCRICAO) VALUES (1, 507, 1, 507, 'CAUÇÕES')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA) "
        "VALUES (1, 207, 207, '2188.01', 1, 'S', 507)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 41, 207, '2026-03-09', 25.00)",
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, DESCRICAO) VALUES (1, 508, 2, 508, '211100', "
        "'INSS DO FUNDO')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 208, 208, '2188.01', 2, 'S', 508, '211100')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 42, 208, '2026-03-09', 35.00)",
    });
    const TReportDocument doc = Rodar<TDMRelDespRecExtra_GO>();
    // The fixture's accounts of the month as in the test above, 507 among them by its description.
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"503|ADIANTAMENTOS|50,00|0,00", "507|CAUÇÕES|25,00|0,00", "501|INSS RETIDO|200,00|0,00",
                           "504|TRANSFERÊNCIAS DA PREFEITURA|400,00|0,00"}));
    EXPECT_TRUE(Linhas(doc, TBandKind::Summary).value(0).startsWith("Total Geral:|675,00|0,00"))
        << Linhas(doc, TBandKind::Summary).value(0).toStdString();
}

// Receipts and payments count for an account only through records of the account's own entity: an
// expense and a revenue sheet of entity 2 pointing at the same account number add nothing.
TEST_F(PagarTest, ExtraBudgetCountsOnlyTheAccountEntitysRecordsOfIt) {
    ExecTodos({
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 309, 309, 2, 'S', 503, '113100', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 90, 90, 309, 90, '2026-03-02', 80.00, 1)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, DTLAN, VALOR) "
        "VALUES (1, 90, 2, 90, '2026-03-06', 80.00)",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 209, 209, '2188.01', 2, 'S', 503, '113100')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 43, 209, '2026-03-09', 15.00)",
    });
    const TReportDocument doc = Rodar<TDMRelDespRecExtra_GO>();
    EXPECT_EQ(Linhas(doc, TBandKind::Detail),
              (QStringList{"503|ADIANTAMENTOS|50,00|0,00", "501|INSS RETIDO|200,00|0,00",
                           "504|TRANSFERÊNCIAS DA PREFEITURA|400,00|0,00"}));
}

TEST_F(PagarTest, EachReportExportsItsTitleMonthCaptionsTotalsAndSigners) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const struct {
        std::function<TReportDocument()> rodar;
        QStringList esperados;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Despesa_Pagar_GO>(); },
         {"RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA", "TOTAL INSCRITO", "SALDO ATUAL",
          "BAIXA MÊS", "CONSTRUTORA DOIS", "8.000,00"}},
        {[this] { return Rodar<TdmRel_Restos_Pagar_GO>(); },
         {"RELAÇÃO DE RESTOS A PAGAR", "TOTAL BAIXADO", "CANCELADO", "4 - CREDOR DE RESTOS", "400,00"}},
        {[this] { return Rodar<TDMRelDespRecExtra_GO>(); },
         {"RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA", "Ficha Extra", "Descrição", "Receita",
          "Despesa", "Total Geral:", "650,00"}},
    };
    for (const auto &c : casos) {
        const TReportDocument doc = c.rodar();
        const QString texto = TextoPdf(doc, pasta.path());
        QStringList esperados = c.esperados;
        esperados << "ESTADO DE GOIÁS"
                  << "1 - PREFEITURA MUNICIPAL DE TESTE"
                  << "Março de 2026";
        // No stored signatures in the fixture: the three signature lines close the summary.
        ASSERT_EQ(doc.Bands().back().Kind, TBandKind::Summary);
        for (const char *linha :
             {"linLinhaAssinaturaEsquerda", "linLinhaAssinaturaCentro", "linLinhaAssinaturaDireita"})
            EXPECT_TRUE(doc.Bands().back().Elements.contains(linha)) << linha;
        for (const QString &e : esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString();
    }
}

} // namespace

namespace {

// The three reports' columns left to right under their titles, and the captions over their runs of
// neighbouring columns.
TEST_F(PagarTest, EachReportPrintsItsColumnsInOrderUnderTheirGroupCaptions) {
    const struct {
        std::function<TReportDocument()> rodar;
        QStringList colunas, grupos;
        const char *total;
    } casos[] = {
        {[this] { return Rodar<TdmRel_Despesa_Pagar_GO>(); },
         {"EMP", "FICHA", "DATA", "DOTAÇÃO", "CREDOR", "NO MÊS ", "PROCESSADO", "NÃO PROCES.", "TOTAL", "BAIXA MÊS",
          "ACUM.", "PROCESSADO", "NÃO PROCES."},
         {"TOTAL INSCRITO ", "SALDO ATUAL"},
         "TOTAL"},
        {[this] { return Rodar<TdmRel_Restos_Pagar_GO>(); },
         {"EMP", "PROCESSO", "DATA", "DOTAÇÃO/FONTE", "CREDOR", "INSCRITO", "PROCESSADO", "NÃO PROCESSADO",
          "PERÍODO", "ACUMULADO", "CANCELADO", "SALDO ATUAL"},
         {"TOTAL INSCRITO ", "TOTAL BAIXADO"},
         "TOTAL"},
        {[this] { return Rodar<TDMRelDespRecExtra_GO>(); }, {"Ficha Extra", "Descrição", "Receita", "Despesa"}, {},
         "Total Geral:"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.colunas.join(u' ').toStdString());
        const TReportDocument doc = c.rodar();
        EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Landscape);
        QStringList textos = Linhas(doc, TBandKind::ColumnHeader).value(0).split(u'|');
        for (const QString &g : c.grupos)
            EXPECT_EQ(textos.removeAll(g), 1) << g.toStdString();
        EXPECT_EQ(textos, c.colunas);
        EXPECT_EQ(Linhas(doc, TBandKind::Summary).value(0).section(u'|', 0, 0), QString::fromUtf8(c.total));
    }
}

// What a commitment of the month gathers from its reinforcements and annulments: a reinforcement
// marked in lower case counts, and what was paid on it is no annulled payment given back; only an
// annulment of the returning kind gives back settlements, and only those settled up to the month's end.
TEST_F(PagarTest, PayablesTakeReinforcementsInAnyCaseAndReturnsOnlyOfReturningAnnulmentsUpToTheMonthsEnd) {
    ExecTodos({
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 20, 20, 101, 20, '2026-03-04', 500.00, 1, '3.3.90.30.00', 'OR')",
        // reinforcement of 100, with 10 paid recorded on it
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM, "
        "REFORCO, VAPAG, DTPAG) VALUES (1, 21, 21, 20, 101, 20, '2026-03-06', 100.00, 1, '3.3.90.30.00', 'RF', "
        "'s', 10.00, '2026-03-06')",
        // an annulment of 50 of another kind, with a settlement of its own
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 22, 22, 20, 101, 20, '2026-03-08', -50.00, 1, '3.3.90.30.00', 'AN')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 22, 22, 1, '2026-03-08', "
        "-50.00)",
        // a returning annulment of 30 whose settlement is only in April
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 23, 23, 20, 101, 20, '2026-03-20', -30.00, 1, '3.3.90.30.00', 'DA')",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 23, 23, 1, '2026-04-03', "
        "-30.00)",
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 20, 20, 1, '2026-03-10', "
        "300.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 20, 20, 1, '2026-03-12', "
        "200.00)",
    });
    const TReportDocument doc = Rodar<TdmRel_Despesa_Pagar_GO>();
    // committed 500 + 100 (all in March); settled 300, nothing given back; paid 200, all in March;
    // balances 300 - 200 and 600 - (50 + 30) annulled - 300
    QStringList linhas;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        if (l.startsWith(QStringLiteral("20|")))
            linhas << l;
    EXPECT_EQ(linhas, (QStringList{"20|101|04/03/2026|02.3.3.90.30.00 / 1000000.|FORNECEDOR UM LTDA|600,00|300,00|"
                                   "300,00|600,00|200,00|200,00|100,00|220,00"}));
}

// The appropriation's last part is the commitment's own link group, not its sheet's: E2 was made under
// group 101 of a sheet now under 999.
TEST_F(PagarTest, PayablesAppropriationEndsWithTheCommitmentsOwnLinkGroup) {
    ExecTodos({"UPDATE DESPES SET VINGRUPO = '101' WHERE PKEMP = 2",
               "UPDATE DESDIS SET VINGRUPO = '999' WHERE FICHA = 101"});
    const TReportDocument doc = Rodar<TdmRel_Despesa_Pagar_GO>();
    QStringList e2;
    for (const QString &l : Linhas(doc, TBandKind::Detail))
        if (l.startsWith(QStringLiteral("2|101|")))
            e2 << l;
    EXPECT_EQ(e2, (QStringList{"2|101|05/03/2026|02.3.3.90.30.00 / 1000000.101|CONSTRUTORA DOIS|2.300,00|"
                               "1.300,00|1.000,00|2.300,00|1.000,00|1.000,00|500,00|600,00"}));
}

} // namespace
