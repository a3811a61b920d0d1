// The financial trial balance on the fixture: entity 1 in March 2026 worked out by hand.
#include "AnexosFixture.h"
#include "registers/annex/RelBalancete.h"

#include <QTemporaryDir>

namespace {

const QString kEntidade = QStringLiteral("1 - PREFEITURA MUNICIPAL DE TESTE");
const QString kFundeb = QStringLiteral("2 - FUNDO MUNICIPAL DO FUNDEB");

// "GRUPO|GRUPO2|GRUPO3|CODIGO|NOME|ANTERIOR|MES|TOTAL" per line, amounts with two decimals.
QStringList Tabela(TClientDataSet &t) {
    QStringList out;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList c;
        for (const char *f : {"GRUPO", "GRUPO2", "GRUPO3", "CODIGO", "NOME"})
            c << t.FieldByName(f).AsString();
        for (const char *f : {"ANTERIOR", "MES", "TOTAL"})
            c << QString::number(t.FieldByName(f).AsFloat(), 'f', 2);
        out << c.join('|');
    }
    return out;
}

class BalanceteTest : public AnexosTest {
protected:
    std::unique_ptr<TdmRel_Balancete_GO> Montar(const QString &entidade, const QString &mes) {
        auto m = std::make_unique<TdmRel_Balancete_GO>(nullptr, conn.get());
        m->SetUsaEstruturaPCASP2018([] { return true; });
        m->MontarLinhas(entidade, mes);
        return m;
    }
};

const QString O = QStringLiteral("->|ORÇAMENTÁRIA|");
const QString X = QStringLiteral("->|EXTRA-ORÇAMENTÁRIA|");
const QString F = QStringLiteral("->|ORÇAMENTÁRIA||||0.00|0.00|0.00");

// The extra-budget lines of one inner group of a side, from the group on.
QStringList LinhasExtra(TClientDataSet &t, const QString &grupo3) {
    QStringList out;
    for (const QString &l : Tabela(t))
        if (l.startsWith(X + grupo3 + QLatin1Char('|')))
            out << l.mid(X.size());
    return out;
}

TEST_F(BalanceteTest, RevenueSideOfMarch) {
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(Tabela(m->cdsImp),
              (QStringList{
                  // RECEITA_NIVEL: before March / up to March; MES is the difference.
                  O + "RECEITAS CORRENTES|11|IPTU|1000.00|750.00|1750.00",
                  O + "RECEITAS CORRENTES|11|TAXAS DE SERVIÇOS|0.00|80.00|80.00",
                  O + "RECEITAS CORRENTES|13|RENDIMENTOS|0.00|100.00|100.00",
                  O + "RECEITAS CORRENTES|17|COTA FPM|2000.00|3000.00|5000.00",
                  O + "RECEITAS DE CAPITAL|21|OPERAÇÕES INTERNAS|0.00|400.00|400.00",
                  O + "DEDUÇÕES|91|DEDUÇÃO FUNDEB FPM|0.00|-600.00|-600.00",
                  // the budget commitments (E1 before March; E2 to E6 in March)
                  X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR-CONTRAPARTIDA|1000.00|7800.00|8800.00",
                  X + "DIVIDA FLUTUANTE|||0.00|0.00|0.00",
                  // account 502 has no movement and is left out
                  X + "DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00",
                  X + "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                  X + "ATIVO REALIZÁVEL|503|ADIANTAMENTOS CONCEDIDOS|0.00|50.00|50.00",
                  // only the positive entries: the -100 return is not a transfer received
                  X + "TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|1000.00|500.00|1500.00",
                  // balances brought forward: MES the movement before March, ANTERIOR = TOTAL the opening
                  // balance; 3121 without movement is dropped, 3114 is kept all the same
                  "SALDO DO EXERCÍCIO ANTERIOR||||CAIXA|0.00|50.00|0.00",
                  "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|10000.00|2000.00|10000.00",
                  "SALDO DO EXERCÍCIO ANTERIOR||||APLICAçõES FINANCEIRAS|5000.00|0.00|5000.00",
                  "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS VINCULADOS|0.00|0.00|0.00",
              }));
}

TEST_F(BalanceteTest, ExpenseSideOfMarch) {
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(Tabela(m->cdsImpDes),
              (QStringList{
                  O + "|04|ADMINISTRAÇÃO|1000.00|2800.00|3800.00",
                  O + "|12|EDUCAÇÃO|0.00|5000.00|5000.00",
                  // 6 revenue lines + 3 = 9 expense lines
                  F,
                  F,
                  F,
                  F,
                  F,
                  F,
                  F,
                  X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR - PAGAMENTO|1000.00|6000.00|7000.00",
                  X + "DIVIDA FLUTUANTE|| RESTOS A PAGAR - PAGAMENTO|0.00|400.00|400.00",
                  // account 505 has a sheet but no movement: left out
                  X + "DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00",
                  X + "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                  X + "ATIVO REALIZÁVEL|503|ADIANTAMENTOS|0.00|60.00|60.00",
                  // the payment of 250 and the return of 100 received back
                  X + "TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|0.00|350.00|350.00",
                  // carried to April: ANTERIOR the movement before March; a missing debit counts as zero
                  "SALDOS PARA O MÊS SEGUINTE||||CAIXA|50.00|50.00|50.00",
                  "SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|2000.00|4500.00|4500.00",
                  "SALDOS PARA O MÊS SEGUINTE||||APLICAçõES FINANCEIRAS|0.00|100.00|100.00",
                  "SALDOS PARA O MÊS SEGUINTE||||BANCOS VINCULADOS|0.00|0.00|0.00",
              }));
}

// The month of a leap February runs to its 29th: what falls on the 29th is the month's, what falls on
// 1 March is left for the next, what falls on 31 January was before.
TEST_F(BalanceteTest, ALeapFebruaryEndsOnItsTwentyNinth) {
    ExecTodos({
        "UPDATE CADCLI SET MEXER = '2024'",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 60, 60, 101, 60, '2024-01-31', 100.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 61, 61, 101, 61, '2024-02-29', 200.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 62, 62, 101, 62, '2024-03-01', 400.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 60, '0001', 1, "
        "'2024-01-31', 0, 10.00)",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 61, '0001', 1, "
        "'2024-02-29', 0, 1000.00)",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 62, '0001', 1, "
        "'2024-03-01', 0, 50.00)",
    });
    auto m = Montar(kEntidade, "02");
    const QStringList receita = Tabela(m->cdsImp), despesa = Tabela(m->cdsImpDes);
    EXPECT_TRUE(despesa.contains(O + "|04|ADMINISTRAÇÃO|100.00|200.00|300.00")) << despesa.join('\n').toStdString();
    EXPECT_TRUE(receita.contains(X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR-CONTRAPARTIDA|100.00|200.00|300.00"))
        << receita.join('\n').toStdString();
    // brought forward: the movement before February, the opening balance as the accumulated amount;
    // carried to March: up to the 29th, the movement before February beside it
    EXPECT_TRUE(receita.contains("SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|10000.00|10.00|10000.00"))
        << receita.join('\n').toStdString();
    EXPECT_TRUE(despesa.contains("SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|10.00|1010.00|1010.00"))
        << despesa.join('\n').toStdString();
}

// Transfers between entities: a received account whose only entry is a return keeps an empty line on
// the revenue side, where the return counts as paid; an account with nothing at all is left out.
TEST_F(BalanceteTest, TransferAccountsWithoutAmountsOnEachSide) {
    ExecTodos({
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 506, 1, 506, '323700', '351200000', 'DEVOLUÇÕES')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 206, 206, '3237.00', 1, 'S', 506, '323700')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 40, 206, '2026-03-05', -40.00)",
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 507, 1, 507, '323700', '351200000', 'REPASSE SEM MOVIMENTO')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 307, 307, 1, 'S', 507, '323700', '0200201')",
    });
    auto m = Montar(kEntidade, "03");
    const auto transferencias = [](TClientDataSet &t) {
        return LinhasExtra(t, QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS"));
    };
    EXPECT_EQ(
        transferencias(m->cdsImp),
        (QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|1000.00|500.00|1500.00",
                     "TRANSFERÊNCIAS FINANCEIRAS|||0.00|0.00|0.00"}));
    EXPECT_EQ(transferencias(m->cdsImpDes),
              (QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|0.00|350.00|350.00",
                           "TRANSFERÊNCIAS FINANCEIRAS|506|DEVOLUÇÕES|0.00|40.00|40.00"}));
}

// A deposit sheet whose ledger account was left empty is neither a transfer nor an unpaid balance of
// previous years: its receipts and payments stay under the deposits.
TEST_F(BalanceteTest, DepositSheetsWithoutLedgerAccountStayUnderTheDeposits) {
    ExecTodos({"UPDATE RECDIS SET BALCO = NULL WHERE FICHA = 201",
               "UPDATE DESDIS SET BALCO = NULL WHERE FICHA = 301"});
    auto m = Montar(kEntidade, "03");
    const auto depositos = [](TClientDataSet &t) {
        return LinhasExtra(t, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES"));
    };
    // 501: receipts 150 in February and 200 in March; payments 120 and 180.
    EXPECT_EQ(depositos(m->cdsImp),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00"});
    EXPECT_EQ(depositos(m->cdsImpDes),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00"});
}

// The revenue table only names an extra-budget revenue record: one whose code is missing from it
// still brings its receipts, without a name, so the two sides keep their totals.
TEST_F(BalanceteTest, ExtraBudgetReceiptsOfACodeMissingFromTheRevenueTableStillCount) {
    ExecTodos({"UPDATE RECDIS SET CODRE = '2188.09' WHERE FICHA = 201",
               "UPDATE RECDIS SET CODRE = '1135.09' WHERE FICHA = 202"});
    auto m = Montar(kEntidade, "03");
    QStringList extras;
    for (const QString &l : Tabela(m->cdsImp))
        if (l.startsWith(X + "DEPÓSITOS E CONSIGNAÇÕES|") || l.startsWith(X + "ATIVO REALIZÁVEL|"))
            extras << l.mid(X.size());
    // 501: 150 in February and 200 in March; 503: 50 in March.
    EXPECT_EQ(extras, (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501||150.00|200.00|350.00",
                                   "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                                   "ATIVO REALIZÁVEL|503||0.00|50.00|50.00"}));
}

// The payments of an extra-budget account are summed over all its sheets, so the account is one line
// even when its sheets are kept under different ledger accounts.
TEST_F(BalanceteTest, AnAccountWithSheetsUnderDifferentLedgerAccountsIsPaidOnOneLine) {
    ExecTodos({
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 306, 306, 1, 'S', 501, '211101', '0200201')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 308, 308, 1, 'S', 504, '323701', '0200201')",
    });
    auto m = Montar(kEntidade, "03");
    QStringList contas;
    for (const QString &l : Tabela(m->cdsImpDes))
        if (l.startsWith(X + "DEPÓSITOS E CONSIGNAÇÕES|") || l.startsWith(X + "TRANSFERÊNCIAS FINANCEIRAS|"))
            contas << l.mid(X.size());
    // 501: 120 paid in February and 180 in March; 504: the payment of 250 and the return of 100.
    EXPECT_EQ(contas,
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00",
                           "TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|0.00|350.00|350.00"}));
}

// An extra-budget account is paid through its sheets whatever unit they are kept under: a sheet whose
// unit is not in the units table, or that has none, still brings its account and its payments.
TEST_F(BalanceteTest, AnAccountIsPaidThroughSheetsOfAnUnregisteredUnitOrOfNone) {
    ExecTodos({"UPDATE DESDIS SET CODLO = '0299999' WHERE FICHA = 301",
               "UPDATE DESDIS SET CODLO = NULL WHERE FICHA = 303"});
    auto m = Montar(kEntidade, "03");
    QStringList contas;
    for (const QString &l : Tabela(m->cdsImpDes))
        if (l.startsWith(X + "DEPÓSITOS E CONSIGNAÇÕES|") || l.startsWith(X + "ATIVO REALIZÁVEL|"))
            contas << l.mid(X.size());
    // 501: 120 paid in February and 180 in March; 503: 60 in March.
    EXPECT_EQ(contas, (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00",
                                   "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                                   "ATIVO REALIZÁVEL|503|ADIANTAMENTOS|0.00|60.00|60.00"}));
}

// The functions table only names the budget expense lines: the commitments of a sheet whose function
// is missing from it, or that has none, still count (under the code it has, without a name), and a
// function entered twice in it counts its commitments once, so the expense side keeps every budget
// commitment that the counterpart line of the revenue side holds.
TEST_F(BalanceteTest, EveryBudgetCommitmentCountsOnceByFunctionWhateverTheFunctionsTableHolds) {
    ExecTodos({
        "INSERT INTO TABFUNCAO (DB, FUNCAO, NOME) VALUES (1, '04', 'ADMINISTRAÇÃO')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO) "
        "VALUES (1, 107, 107, 1, 'N', '15', '02002011545100012001', '0200201')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) "
        "VALUES (1, 108, 108, 1, 'N', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 50, 50, 107, 50, '2026-02-12', 100.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 51, 51, 107, 51, '2026-03-12', 150.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 52, 52, 108, 52, '2026-03-13', 40.00, 1, '3.3.90.30.00', 'OR')",
    });
    auto m = Montar(kEntidade, "03");
    QStringList funcoes;
    for (const QString &l : Tabela(m->cdsImpDes))
        if (l.startsWith(O) && l != F)
            funcoes << l;
    // 04: E1 1000 in February, then 2000 + 300 - 200 + 700 in March; 12: E5 5000 in March; 15: 100 in
    // February and 150 in March; the sheet without function: 40 in March.
    EXPECT_EQ(funcoes, (QStringList{O + "|04|ADMINISTRAÇÃO|1000.00|2800.00|3800.00",
                                    O + "|12|EDUCAÇÃO|0.00|5000.00|5000.00",
                                    O + "|15||100.00|150.00|250.00", O + "|||0.00|40.00|40.00"}));
    // the counterpart: every budget commitment of the entity, 8800 of the fixture and these 290
    const QStringList receita = Tabela(m->cdsImp);
    EXPECT_TRUE(
        receita.contains(X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR-CONTRAPARTIDA|1100.00|7990.00|9090.00"))
        << receita.join('\n').toStdString();
}

// An account that was paid up to the month's end has had movement, whether or not the payment was
// apportioned: it keeps its lines on both sides, so its payment is not lost from the expense side.
TEST_F(BalanceteTest, AnAccountPaidWithoutApportionmentOrReceiptsStillHasItsLines) {
    // 503 keeps only the 60 paid in March (E12, paid without apportionment).
    Exec("DELETE FROM RECEIT WHERE NLANC = 23");
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("ATIVO REALIZÁVEL")),
              (QStringList{"ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                           "ATIVO REALIZÁVEL|503|ADIANTAMENTOS CONCEDIDOS|0.00|0.00|0.00"}));
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("ATIVO REALIZÁVEL")),
              (QStringList{"ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                           "ATIVO REALIZÁVEL|503|ADIANTAMENTOS|0.00|60.00|60.00"}));
}

// The extra-budget accounts table only names a transfer account: receipts and payments of one that is
// not registered there still count on their sides, without a name.
TEST_F(BalanceteTest, TransfersOfAnUnregisteredAccountStillCount) {
    ExecTodos({
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 209, 209, '3237.00', 1, 'S', 509, '323700')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 44, 209, '2026-03-06', 70.00)",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 309, 309, 1, 'S', 509, '323700', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 53, 53, 309, 53, '2026-03-07', 30.00, 1)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) "
        "VALUES (1, 53, 53, 53, '2026-03-07', 30.00)",
    });
    auto m = Montar(kEntidade, "03");
    const QString grupo = QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS");
    EXPECT_EQ(
        LinhasExtra(m->cdsImp, grupo),
        (QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|1000.00|500.00|1500.00",
                     "TRANSFERÊNCIAS FINANCEIRAS|509||0.00|70.00|70.00"}));
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, grupo),
              (QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|0.00|350.00|350.00",
                           "TRANSFERÊNCIAS FINANCEIRAS|509||0.00|30.00|30.00"}));
}

// The budget revenue comes in its four blocks in a fixed order: current, capital, intra-budget (codes
// beginning 7 or 8) and the deductions, whatever order the sheets are kept in.
TEST_F(BalanceteTest, BudgetRevenueBlocksComeCurrentCapitalIntraBudgetThenDeductions) {
    ExecTodos({
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '8211.01', 'CONTRIBUIÇÃO PATRONAL INTRA')",
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '7211.01', 'CONTRIBUIÇÃO DO SERVIDOR INTRA')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) "
        "VALUES (1, 10, 10, '8211.01.1.1.00', 1, 'N')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) "
        "VALUES (1, 11, 11, '7211.01.1.1.00', 1, 'N')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 42, 10, '2026-03-09', 60.00)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 43, 11, '2026-02-09', 40.00)",
    });
    auto m = Montar(kEntidade, "03");
    // The blocks in the order the lines come, and the intra-budget lines (a 7 and an 8 code) in theirs.
    QStringList blocos, intra;
    for (const QString &l : Tabela(m->cdsImp)) {
        if (!l.startsWith(O) || l.section(u'|', 3, 3).isEmpty())
            continue;
        const QString bloco = l.section(u'|', 2, 2);
        if (blocos.isEmpty() || blocos.last() != bloco)
            blocos << bloco;
        if (bloco == QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS"))
            intra << l.section(u'|', 3);
    }
    EXPECT_EQ(blocos, (QStringList{"RECEITAS CORRENTES", "RECEITAS DE CAPITAL",
                                   "RECEITAS INTRA-ORÇAMENTÁRIAS", "DEDUÇÕES"}));
    intra.sort();
    EXPECT_EQ(intra, (QStringList{"72|CONTRIBUIÇÃO DO SERVIDOR INTRA|40.00|0.00|40.00",
                                  "82|CONTRIBUIÇÃO PATRONAL INTRA|0.00|60.00|60.00"}));
}

// Deposit accounts print in the order of their ledger accounts, not of their numbers: account 506, kept
// under 211000, comes ahead of 501 (211100) on both sides.
TEST_F(BalanceteTest, DepositAccountsPrintInLedgerOrder) {
    ExecTodos({
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 506, 1, 506, '211000', '218810104', 'CONSIGNAÇÕES BANCÁRIAS')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 205, 205, '2188.02', 1, 'S', 506, '211000')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 41, 205, '2026-03-09', 30.00)",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 305, 305, 1, 'S', 506, '211000', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 41, 41, 305, 41, '2026-03-09', 30.00, 1)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) "
        "VALUES (1, 41, 41, 41, '2026-03-11', 25.00)",
    });
    auto m = Montar(kEntidade, "03");
    const auto depositos = [](TClientDataSet &t) {
        return LinhasExtra(t, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES"));
    };
    EXPECT_EQ(depositos(m->cdsImp),
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|506|IRRF RETIDO NA FONTE|0.00|30.00|30.00",
                           "DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00"}));
    EXPECT_EQ(depositos(m->cdsImpDes),
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|506|CONSIGNAÇÕES BANCÁRIAS|0.00|25.00|25.00",
                           "DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00"}));
}

TEST_F(BalanceteTest, EachSectionEndsWithThreeMoreExpenseLinesOrOneForFundeb) {
    const struct {
        QString entidade;
        int k, orcamentariaReceita;
    } casos[] = {{kEntidade, 3, 6}, {kFundeb, 1, 1}};
    for (const auto &c : casos) {
        auto m = Montar(c.entidade, "03");
        int receita = 0, despesa = 0, receitaOrc = 0;
        for (m->cdsImp.First(); !m->cdsImp.Eof(); m->cdsImp.Next()) {
            const QString g2 = m->cdsImp.FieldByName("GRUPO2").AsString();
            receita += !g2.isEmpty();
            receitaOrc += g2 == "ORÇAMENTÁRIA";
        }
        int despesaOrc = 0;
        for (m->cdsImpDes.First(); !m->cdsImpDes.Eof(); m->cdsImpDes.Next()) {
            const QString g2 = m->cdsImpDes.FieldByName("GRUPO2").AsString();
            despesa += !g2.isEmpty();
            despesaOrc += g2 == "ORÇAMENTÁRIA";
        }
        EXPECT_EQ(receitaOrc, c.orcamentariaReceita) << c.entidade.toStdString();
        EXPECT_EQ(despesaOrc - receitaOrc, c.k) << c.entidade.toStdString();
        EXPECT_EQ(despesa - receita, c.k) << c.entidade.toStdString();
    }
}

// An expense side already longer than the revenue side and its k lines gets none: the filler lines go
// to the revenue side until the expense side is exactly k lines longer, in each section.
TEST_F(BalanceteTest, AnExpenseSideLongerThanItsShareFillsTheRevenueSide) {
    ExecTodos({
        // The FUNDEB fund commits under three functions in March; it has one budget revenue line.
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO) "
        "VALUES (1, 110, 110, 2, 'N', '04', '02011010412200012001', '0200201')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CFPRO, CODLO) "
        "VALUES (1, 112, 112, 2, 'N', '12', '02011012036100022002', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 70, 70, 110, 70, '2026-03-04', 10.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 71, 71, 112, 71, '2026-03-05', 20.00, 1, '3.1.90.11.00', 'OR')",
    });
    auto m = Montar(kFundeb, "03");
    const QString zeros = QStringLiteral("||||0.00|0.00|0.00");
    // Budget: one revenue line and one filler against three functions. Extra-budget: the floating debt
    // (two lines) and the financial applications on the revenue side, and one filler; on the expense
    // side the two payment lines, the applications and the empty transfers line.
    EXPECT_EQ(Tabela(m->cdsImp),
              (QStringList{O + "RECEITAS CORRENTES|11|IPTU|0.00|7000.00|7000.00", "->|ORÇAMENTÁRIA" + zeros,
                           X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR-CONTRAPARTIDA|0.00|930.00|930.00",
                           X + "DIVIDA FLUTUANTE|||0.00|0.00|0.00",
                           X + "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                           "->|EXTRA-ORÇAMENTÁRIA" + zeros,
                           // the fund's bank account: its opening balance, no movement before March
                           "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|777.00|0.00|777.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS VINCULADOS|0.00|0.00|0.00"}));
    EXPECT_EQ(Tabela(m->cdsImpDes),
              (QStringList{O + "|04|ADMINISTRAÇÃO|0.00|10.00|10.00", O + "|10|SAÚDE|0.00|900.00|900.00",
                           O + "|12|EDUCAÇÃO|0.00|20.00|20.00",
                           // E7, paid in March
                           X + "DIVIDA FLUTUANTE|| DESPESA A PAGAR - PAGAMENTO|0.00|900.00|900.00",
                           X + "DIVIDA FLUTUANTE|| RESTOS A PAGAR - PAGAMENTO|0.00|0.00|0.00",
                           X + "ATIVO REALIZÁVEL||APLICAÇÃO FINANCEIRAS|0.00|0.00|0.00",
                           X + "TRANSFERÊNCIAS FINANCEIRAS|||0.00|0.00|0.00",
                           "SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|0.00|7777.00|7777.00",
                           "SALDOS PARA O MÊS SEGUINTE||||BANCOS VINCULADOS|0.00|0.00|0.00"}));
}

TEST_F(BalanceteTest, JanuaryTakesTheFirstDaysMovementIntoTheBalanceBroughtForward) {
    // The cash entry of 1 January counts with "<=" in January; with "<" the class would have no
    // movement and disappear.
    auto m = Montar(kEntidade, "01");
    QStringList saldos;
    for (const QString &l : Tabela(m->cdsImp))
        if (l.startsWith("SALDO DO EXERC"))
            saldos << l.section('|', 4);
    EXPECT_EQ(saldos.value(0), "CAIXA|0.00|50.00|0.00");
    auto fev = Montar(kEntidade, "02");
    bool caixa = false;
    for (const QString &l : Tabela(fev->cdsImp))
        caixa = caixa || (l.startsWith("SALDO DO EXERC") && l.contains("|CAIXA|"));
    EXPECT_TRUE(caixa); // in February the entry of 1 January is before the month
}

// One balance line per cash or bank class of the chart: a class entered twice in the chart, or a
// second class of the same four-digit prefix, still has its balance once on each side, under the title
// of its lowest account.
TEST_F(BalanceteTest, ACashClassEnteredTwiceInTheChartHasOneBalanceLine) {
    ExecTodos({"INSERT INTO CONPLA (DB, BALCO, TITCO) VALUES (1, '311200', 'Bancos Conta Movimento')",
               "INSERT INTO CONPLA (DB, BALCO, TITCO) VALUES (1, '3112100', 'Bancos Conta Movimento Outros')"});
    auto m = Montar(kEntidade, "03");
    const auto bancos = [](TClientDataSet &t) {
        QStringList out;
        for (const QString &l : Tabela(t))
            if (l.contains("|BANCOS CONTA MOVIMENTO"))
                out << l;
        return out;
    };
    // as in March above
    EXPECT_EQ(bancos(m->cdsImp),
              QStringList{"SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|10000.00|2000.00|10000.00"});
    EXPECT_EQ(bancos(m->cdsImpDes),
              QStringList{"SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|2000.00|4500.00|4500.00"});
}

TEST_F(BalanceteTest, ARevenuePrefixWithoutTitleIsReportedAndTheReportStillPrints) {
    TdmRel_Balancete_GO m(nullptr, conn.get());
    m.SetUsaEstruturaPCASP2018([] { return true; });
    EXPECT_EQ(m.TitulosReceitaAusentes(), QStringList{"1300.00.0.0.00"});
    m.Conf_Relatorio(kEntidade, "03");
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos->Last().Text, TdmRel_Balancete_GO::MensagemTitulosAusentes({"1300.00.0.0.00"}));
    EXPECT_TRUE(dialogos->Last().Text.endsWith("Títulos de receita: \r1300.00.0.0.00"));
    EXPECT_EQ(documentos.size(), 1u);

    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1300.00.0.0.00', 'RECEITA PATRIMONIAL')");
    EXPECT_TRUE(m.TitulosReceitaAusentes().isEmpty());
}

TEST_F(BalanceteTest, PrintsTwoColumnsSideBySideOnLetterWithTotalsAndSigners) {
    {
        TDMAssinaturaRelatorios dm(nullptr, conn.get());
        dm.GetAssinaturasEntidades();
        ASSERT_TRUE(dm.qryEntidades.Locate("EMPRESA", 1));
        ASSERT_TRUE(dm.Alterar()->Sucesso());
        dm.cdsAssinaturas.FieldByName("NOME_ESQUERDA").SetAsString("JOSE PREFEITO");
        dm.cdsAssinaturas.FieldByName("NOME_CENTRO").SetAsString("PEDRO TESOUREIRO");
        dm.cdsAssinaturas.FieldByName("NOME_DIREITA").SetAsString("MARIA CONTADORA");
        ASSERT_TRUE(dm.Salvar()->Sucesso());
    }
    TdmRel_Balancete_GO m(nullptr, conn.get());
    m.SetUsaEstruturaPCASP2018([] { return true; });
    m.Conf_Relatorio(kEntidade, "03");
    ASSERT_EQ(documentos.size(), 1u);
    const TReportDocument &doc = documentos.front();
    EXPECT_NEAR(doc.PageSetup.PageSizeMm().width(), 215.9, 0.05);
    EXPECT_EQ(doc.PageSetup.Orientation, QPageLayout::Portrait);

    // Both sides start together below the header.
    double topoReceita = -1, topoDespesa = -1;
    for (const auto &b : doc.Bands()) {
        if (b.Kind == TBandKind::Title && b.ReportName == "ppImp")
            topoReceita = b.Top;
        if (b.Kind == TBandKind::Title && b.ReportName == "ppImpDes")
            topoDespesa = b.Top;
    }
    EXPECT_GT(topoReceita, 0);
    EXPECT_DOUBLE_EQ(topoReceita, topoDespesa);
    // Group headers: only real values, never "->"; the GRUPO footer says TOTAL, GRUPO2 says SOMA.
    const QStringList cabecalhos = Linhas(doc, TBandKind::GroupHeader, "ppImp");
    EXPECT_FALSE(cabecalhos.contains("->"));
    EXPECT_TRUE(cabecalhos.contains("ORÇAMENTÁRIA"));
    EXPECT_TRUE(cabecalhos.contains("RECEITAS CORRENTES"));
    EXPECT_TRUE(cabecalhos.contains("SALDO DO EXERCÍCIO ANTERIOR"));
    const QStringList rodapes = Linhas(doc, TBandKind::GroupFooter, "ppImp");
    // budget 3.730 + extra-budget 8.550 of the month; 6.730 + 10.700 up to it
    EXPECT_TRUE(rodapes.contains("TOTAL|12.280,00|17.430,00")) << rodapes.join("\n").toStdString();
    EXPECT_TRUE(rodapes.contains("SOMA|3.730,00|6.730,00")) << rodapes.join("\n").toStdString();
    // A zero amount prints blank: the filler lines have no text at all.
    EXPECT_TRUE(Linhas(doc, TBandKind::Detail, "ppImpDes").contains(""));

    QTemporaryDir pasta;
    const QString texto = TextoPdf(doc, pasta.path());
    for (const QString &esperado :
         {QStringLiteral("BALANCETE FINANCEIRO"), QStringLiteral("MUNICIPIO DE TESTE - ESTADO DE GOÍAS"),
          QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"), QStringLiteral("Março de 2026"),
          QStringLiteral("RECEITAS"), QStringLiteral("DESPESAS"), QStringLiteral("TOTAL GERAL"),
          // revenue 3.730 + 8.550 + 2.050 and 6.730 + 10.700 + 15.000; expense 7.800 + 6.990 + 4.650 and
          // 8.800 + 8.110 + 4.650
          QStringLiteral("14.330,00"), QStringLiteral("32.430,00"), QStringLiteral("19.440,00"),
          QStringLiteral("21.560,00"), QStringLiteral("JOSE PREFEITO"), QStringLiteral("PEDRO TESOUREIRO"),
          QStringLiteral("MARIA CONTADORA")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(m.cdsImp.Active()); // the line tables are closed after printing
}

TEST_F(BalanceteTest, SignerLookupByOfficeFallsBackToTheClientRecord) {
    Exec("UPDATE CADCLI SET TESN = 'TESOUREIRO DO CLIENTE', TES = 'TESOURARIA'");
    TdmRel_Balancete_GO m(nullptr, conn.get());
    EXPECT_EQ(m.Retorna_Cargo("CONTADOR", "CARGO", 1), "CONTADORA - CRC: GO-1234/GO");
    EXPECT_EQ(m.Retorna_Cargo("TESOUREIRO", "NOME", 1), "PEDRO TESOUREIRO");
    EXPECT_EQ(m.Retorna_Cargo("TESOUREIRO", "NOME", 2), "TESOUREIRO DO CLIENTE");
    EXPECT_EQ(m.Retorna_Cargo("TESOUREIRO", "CPF", 2), "");
}

// Which extra-budget accounts count as without movement: only an account of the deposits or realisable
// classes by its own ledger account (a transfer account is never one, whatever its sheets hold), and
// movement is an apportioned payment up to the month's last day or a receipt of an extra-budget
// revenue record; a receipt of a budget record pointing at the account is no movement of it.
TEST_F(BalanceteTest, AccountsWithoutMovementAreTheDepositAccountsWithNeitherApportionmentNorExtraReceipt) {
    ExecTodos({
        // 510: a transfer account by its own ledger account, with a deposit sheet and nothing on it
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 510, 1, 510, '323700', '218810110', 'CONTA DE REPASSE')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 210, 210, '2188.10', 1, 'S', 510, '211400')",
        // 511: only a payment apportioned on 31 March, not yet paid
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 511, 1, 511, '211500', '218810111', 'CONSIGNAÇÃO APORTADA')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 211, 211, '2188.11', 1, 'S', 511, '211500')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 311, 311, 1, 'S', 511, '211500', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 70, 70, 311, 70, '2026-03-31', 10.00, 1)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR) "
        "VALUES (1, 70, 1, 70, 1, 70, '2026-03-31', 10.00)",
        // 512: its extra-budget record received nothing; a budget record pointing at it did
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 512, 1, 512, '211600', '218810112', 'CONSIGNAÇÃO PARADA')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 212, 212, '2188.12', 1, 'S', 512, '211600')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA) "
        "VALUES (1, 213, 213, '1112.50.0.1.00', 1, 'N', 512)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 70, 213, '2026-03-11', 25.00)",
    });
    auto m = Montar(kEntidade, "03");
    // 501 as in the fixture; 510 and 511 have had nothing received (zero lines); 502 and 512 are left out.
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00",
                           "DEPÓSITOS E CONSIGNAÇÕES|510||0.00|0.00|0.00",
                           "DEPÓSITOS E CONSIGNAÇÕES|511||0.00|0.00|0.00"}));
}

// A sheet of unpaid balances of previous years is paid on its own floating-debt line, never under the
// deposits, even when its extra-budget account is of the deposits class.
TEST_F(BalanceteTest, UnpaidBalanceSheetsArePaidOnTheirOwnLineNotUnderTheDeposits) {
    ExecTodos({
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 513, 1, 513, '321100', '218810113', 'RESTOS DE CONSIGNAÇÕES')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 313, 313, 1, 'S', 513, '321100', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 71, 71, 313, 71, '2025-11-10', 30.00, 1)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) "
        "VALUES (1, 71, 71, 1, '2026-03-09', 30.00)",
    });
    auto m = Montar(kEntidade, "03");
    const QStringList despesa = Tabela(m->cdsImpDes);
    // the 400 of the fixture and these 30, both paid in March
    EXPECT_TRUE(despesa.contains(X + "DIVIDA FLUTUANTE|| RESTOS A PAGAR - PAGAMENTO|0.00|430.00|430.00"))
        << despesa.join('\n').toStdString();
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00"});
}

// The balances are those of the cash and bank classes of both groups (311 and 312); the group's own
// title account (ending in 000) is no class, whatever is booked under its prefix.
TEST_F(BalanceteTest, BalancesCoverTheClassesOfBothCashGroupsButNotTheGroupTitle) {
    ExecTodos({
        "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 4, '0004', 1)",
        "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_QUVA, SALDOINICIAL) "
        "VALUES (1, 4, 4, '0004', 1, '312100001', 300.00)",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 7, '0004', 1, "
        "'2026-03-05', 0, 40.00)",
        "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 5, '0005', 1)",
        "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_QUVA, SALDOINICIAL) "
        "VALUES (1, 5, 5, '0005', 1, '311000001', 900.00)",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 8, '0005', 1, "
        "'2026-02-05', 0, 70.00)",
    });
    auto m = Montar(kEntidade, "03");
    const auto saldos = [](TClientDataSet &t) {
        QStringList out;
        for (const QString &l : Tabela(t))
            if (l.startsWith(QStringLiteral("SALDO")))
                out << l;
        return out;
    };
    // 3121: opening balance 300, nothing before March; 40 in March carried to April.
    EXPECT_EQ(saldos(m->cdsImp),
              (QStringList{"SALDO DO EXERCÍCIO ANTERIOR||||CAIXA|0.00|50.00|0.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|10000.00|2000.00|10000.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||APLICAçõES FINANCEIRAS|5000.00|0.00|5000.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS VINCULADOS|0.00|0.00|0.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||OUTRAS DISPONIBILIDADES|300.00|0.00|300.00"}));
    EXPECT_EQ(saldos(m->cdsImpDes),
              (QStringList{"SALDOS PARA O MÊS SEGUINTE||||CAIXA|50.00|50.00|50.00",
                           "SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|2000.00|4500.00|4500.00",
                           "SALDOS PARA O MÊS SEGUINTE||||APLICAçõES FINANCEIRAS|0.00|100.00|100.00",
                           "SALDOS PARA O MÊS SEGUINTE||||BANCOS VINCULADOS|0.00|0.00|0.00",
                           "SALDOS PARA O MÊS SEGUINTE||||OUTRAS DISPONIBILIDADES|0.00|40.00|40.00"}));
}

// A function is listed when either its commitments before the month or those up to its end sum to
// more than zero: one committed before the month and annulled in it stays, with the annulment as the
// month's amount; one with nothing but an annulment is left out.
TEST_F(BalanceteTest, AFunctionStaysWhenEitherSumIsAboveZero) {
    ExecTodos({
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CODLO) "
        "VALUES (1, 110, 110, 1, 'N', '10', '0200201')",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FUNCAO, CODLO) "
        "VALUES (1, 111, 111, 1, 'N', '20', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 80, 80, 110, 80, '2026-02-12', 100.00, 1, '3.3.90.30.00', 'OR')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 81, 81, 80, 110, 80, '2026-03-12', -100.00, 1, '3.3.90.30.00', 'DA')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, TPEM) "
        "VALUES (1, 82, 82, 111, 82, '2026-03-13', -30.00, 1, '3.3.90.30.00', 'DA')",
    });
    auto m = Montar(kEntidade, "03");
    QStringList funcoes;
    for (const QString &l : Tabela(m->cdsImpDes))
        if (l.startsWith(O) && l != F)
            funcoes << l;
    EXPECT_EQ(funcoes, (QStringList{O + "|04|ADMINISTRAÇÃO|1000.00|2800.00|3800.00",
                                    O + "|10|SAÚDE|100.00|-100.00|0.00",
                                    O + "|12|EDUCAÇÃO|0.00|5000.00|5000.00"}));
}

// A title whose second digit is zero is a category, not the title of a two-digit prefix: a budget
// revenue record under such a prefix is still reported as without title.
TEST_F(BalanceteTest, ACategoryTitleDoesNotNameATwoDigitRevenuePrefix) {
    ExecTodos({
        "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1000.00.0.0.00', 'RECEITAS CORRENTES')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA) "
        "VALUES (1, 8, 8, '1090.01.0.1.00', 1, 'N')",
    });
    TdmRel_Balancete_GO m(nullptr, conn.get());
    m.SetUsaEstruturaPCASP2018([] { return true; });
    EXPECT_EQ(m.TitulosReceitaAusentes(), (QStringList{"1000.00.0.0.00", "1300.00.0.0.00"}));
}

// The header names the entity by its name in the entities table, not by the text picked in the list;
// with no entity text it names the client record's main entity.
TEST_F(BalanceteTest, TheHeaderNamesTheEntityByItsRegisteredName) {
    Exec("UPDATE CADCLI SET EMPRESA = 2");
    const struct {
        QString entidade, nome;
    } casos[] = {{kEntidade, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE")},
                 {QString(), QStringLiteral("FUNDO MUNICIPAL DO FUNDEB")}};
    for (const auto &c : casos) {
        documentos.clear();
        TdmRel_Balancete_GO m(nullptr, conn.get());
        m.SetUsaEstruturaPCASP2018([] { return true; });
        m.Conf_Relatorio(c.entidade, "03");
        ASSERT_EQ(documentos.size(), 1u);
        QStringList cabecalho;
        for (const auto &b : documentos.front().Bands())
            if (b.Kind == TBandKind::PageHeader && cabecalho.isEmpty())
                cabecalho = b.Texts;
        EXPECT_TRUE(cabecalho.contains(c.nome)) << cabecalho.join('|').toStdString();
        EXPECT_FALSE(cabecalho.contains(kEntidade)) << cabecalho.join('|').toStdString();
    }
}

// Movement of an extra-budget account is what happened up to the month's last day: a receipt and an
// apportioned payment of 1 April leave account 502 without movement in March, so it has no line on
// either side.
TEST_F(BalanceteTest, WhatAnAccountMovesAfterTheMonthLeavesItWithoutMovement) {
    ExecTodos({
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 71, 204, '2026-04-01', 10.00)",
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, CODLO) "
        "VALUES (1, 312, 312, 1, 'S', 502, '211200', '0200201')",
        "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
        "VALUES (1, 72, 72, 312, 72, '2026-03-30', 10.00, 1)",
        "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, EMPRESA, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR) "
        "VALUES (1, 72, 1, 72, 1, 72, '2026-04-01', 10.00)",
    });
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00"});
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00"});
}

// What is received or paid on the month's first day is the month's, never the amount before it, on
// every extra-budget line that splits the two.
TEST_F(BalanceteTest, TheFirstDaysExtraBudgetMovementIsTheMonths) {
    ExecTodos({
        // receipts: 5 on deposit account 501, 7 and a return of 3 on transfer account 504
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 72, 201, '2026-03-01', 5.00)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 73, 203, '2026-03-01', 7.00)",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 74, 203, '2026-03-01', -3.00)",
        // payments: 11 of budget commitment E2, 13 of unpaid balance E9, 17 of deposit commitment E11,
        // 19 of transfer commitment E13
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 72, 2, 2, '2026-03-01', 11.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (1, 73, 9, 7, '2026-03-01', 13.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) "
        "VALUES (1, 74, 11, 11, '2026-03-01', 17.00)",
        "INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VAPAG) "
        "VALUES (1, 75, 13, 13, '2026-03-01', 19.00)",
    });
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|205.00|355.00"});
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS")),
              QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|1000.00|507.00|1507.00"});
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("DIVIDA FLUTUANTE")),
              (QStringList{"DIVIDA FLUTUANTE|| DESPESA A PAGAR - PAGAMENTO|1000.00|6011.00|7011.00",
                           "DIVIDA FLUTUANTE|| RESTOS A PAGAR - PAGAMENTO|0.00|413.00|413.00"}));
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|197.00|317.00"});
    // the fixture's 250 paid and 100 returned, with these 19 paid and 3 returned
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS")),
              QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|0.00|372.00|372.00"});
}

// An entity without cash: every class without movement and opening balance is dropped but the bank
// classes (3112 and 3114), which keep their zero lines on both sides.
TEST_F(BalanceteTest, WithoutCashOnlyTheBankClassesKeepTheirBalanceLines) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, INCORPORADO) VALUES (1, 4, 'CAMARA MUNICIPAL', 2, 'N')");
    auto m = Montar(QStringLiteral("4 - CAMARA MUNICIPAL"), "03");
    const auto saldos = [](TClientDataSet &t) {
        QStringList out;
        for (const QString &l : Tabela(t))
            if (l.startsWith(QStringLiteral("SALDO")))
                out << l;
        return out;
    };
    EXPECT_EQ(saldos(m->cdsImp),
              (QStringList{"SALDO DO EXERCÍCIO ANTERIOR||||BANCOS CONTA MOVIMENTO|0.00|0.00|0.00",
                           "SALDO DO EXERCÍCIO ANTERIOR||||BANCOS VINCULADOS|0.00|0.00|0.00"}));
    EXPECT_EQ(saldos(m->cdsImpDes),
              (QStringList{"SALDOS PARA O MÊS SEGUINTE||||BANCOS CONTA MOVIMENTO|0.00|0.00|0.00",
                           "SALDOS PARA O MÊS SEGUINTE||||BANCOS VINCULADOS|0.00|0.00|0.00"}));
}

// A line's name is kept in capitals whatever the tables hold.
TEST_F(BalanceteTest, LineNamesAreKeptInCapitals) {
    ExecTodos({"UPDATE TABFUNCAO SET NOME = 'Gestao Geral' WHERE FUNCAO = '04'",
               "UPDATE EXTRA SET DESCRICAO = 'Inss Retido' WHERE EXTRA = 501"});
    auto m = Montar(kEntidade, "03");
    const QStringList despesa = Tabela(m->cdsImpDes);
    EXPECT_EQ(despesa.value(0), O + "|04|GESTAO GERAL|1000.00|2800.00|3800.00");
    EXPECT_EQ(LinhasExtra(m->cdsImpDes, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO|120.00|180.00|300.00"});
}

// Only a chart account ending in 00 is a cash class: an account of the cash group that ends otherwise,
// with no class of its prefix, brings no balance line, whatever is booked under it.
TEST_F(BalanceteTest, ACashAccountThatIsNoClassBringsNoBalanceLine) {
    ExecTodos({
        "INSERT INTO CONPLA (DB, BALCO, TITCO) VALUES (1, '311510', 'Conta Avulsa')",
        "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 6, '0006', 1)",
        "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_QUVA, SALDOINICIAL) "
        "VALUES (1, 6, 6, '0006', 1, '311510001', 60.00)",
        "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 9, '0006', 1, "
        "'2026-03-05', 0, 25.00)",
    });
    auto m = Montar(kEntidade, "03");
    for (TClientDataSet *t : {&m->cdsImp, &m->cdsImpDes})
        for (const QString &l : Tabela(*t))
            EXPECT_FALSE(l.contains(QStringLiteral("CONTA AVULSA"))) << l.toStdString();
}

// A revenue record on a transfer ledger account is a transfer received, whatever class the court's chart
// gives its account: record 205 (ledger 3237, account 506 classed with the deposits) is listed once,
// under the transfers.
TEST_F(BalanceteTest, ATransferRecordIsNoDepositWhateverItsAccountsClass) {
    ExecTodos({
        "INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
        "VALUES (1, 506, 1, 506, '323701', '218810104', 'TRANSFERÊNCIAS DO FUNDO')",
        "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
        "VALUES (1, 205, 205, '3237.00', 1, 'S', 506, '323701')",
        "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 27, 205, '2026-03-16', 70.00)",
    });
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(LinhasExtra(m->cdsImp, "DEPÓSITOS E CONSIGNAÇÕES"),
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00"}));
    EXPECT_EQ(LinhasExtra(m->cdsImp, "TRANSFERÊNCIAS FINANCEIRAS"),
              (QStringList{"TRANSFERÊNCIAS FINANCEIRAS|504|TRANSFERÊNCIAS DA PREFEITURA|1000.00|500.00|1500.00",
                           "TRANSFERÊNCIAS FINANCEIRAS|506|TRANSFERÊNCIAS DO FUNDO|0.00|70.00|70.00"}));
}

// Receipts alone are movement: account 502, never apportioned nor paid, received 40 in February and
// keeps its deposit line.
TEST_F(BalanceteTest, AnAccountMovedOnlyByReceiptsKeepsItsDepositLine) {
    Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, 75, 204, '2026-02-18', 40.00)");
    auto m = Montar(kEntidade, "03");
    EXPECT_EQ(LinhasExtra(m->cdsImp, QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES")),
              (QStringList{"DEPÓSITOS E CONSIGNAÇÕES|501|INSS RETIDO NA FONTE|150.00|200.00|350.00",
                           "DEPÓSITOS E CONSIGNAÇÕES|502|IRRF RETIDO NA FONTE|40.00|0.00|40.00"}));
}

} // namespace
