// The debt register: the yearly carry-over in one transaction, the stored balance, the generator
// after the carried codes, saving and deleting with the database's refusals shown, the complement's
// one row per unit and month, and the printed list.
#include "RegistrosFixture.h"
#include "registers/core/DmDic.h"

namespace {

class DividaTest : public RegistrosBase {};

TEST_P(DividaTest, TheFirstOpeningCarriesThePreviousDebtsOverAndNumbersNewOnesAfterThem) {
    Executar(kDividasAnteriores, 2025);
    TDMDic dic(*m_dm);
    ASSERT_EQ(dic.CdsDic.RecordCount(), 2);
    EXPECT_EQ(m_dialogos->Count(), 0);
    auto c = m_env.Conectar();
    struct TLinha {
        int coddic;
        const char *saldoAnt;
    };
    for (const TLinha &l : {TLinha{5, "1000.00"}, TLinha{9, "250.50"}}) {
        const QVariantMap p{{"C", l.coddic}};
        EXPECT_EQ(
            c->ExecSQLScalar("SELECT CAST(VLSALDOANT AS VARCHAR(20)) FROM ZUVGO_DIC WHERE CODDIC = :C", p)
                .toString(),
            QString::fromLatin1(l.saldoAnt));
        EXPECT_EQ(
            c->ExecSQLScalar("SELECT CAST(VLSALDOATUAL AS VARCHAR(20)) FROM ZUVGO_DIC WHERE CODDIC = :C", p)
                .toString(),
            QString::fromLatin1(l.saldoAnt));
        EXPECT_TRUE(c->ExecSQLScalar("SELECT CODIF FROM ZUVGO_DIC WHERE CODDIC = :C", p).isNull());
        EXPECT_GT(c->ExecSQLScalar("SELECT PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE CODDIC = :C", p).toLongLong(),
                  0);
        EXPECT_EQ(c->ExecSQLScalar("SELECT VLCONTRATO + VLAMORTIZACAO + VLCANCELAMENTO + VLENCAMPACAO + "
                                   "VLATUALIZACAO FROM ZUVGO_DIC WHERE CODDIC = :C",
                                   p)
                      .toDouble(),
                  0.0);
    }
    EXPECT_EQ(dic.CdsDic.FieldByName("CODDIC").AsInteger(), 9); // newest first

    // A new debt: previous balance 1000, contracted 200, amortised 100, restated 50, cancellation blank.
    dic.CdsDic.Append();
    EXPECT_EQ(dic.CdsDic.FieldByName("CODDIC").AsInteger(), 0);
    EXPECT_EQ(dic.CdsDic.FieldByName("DB").AsInteger(), -1);
    EXPECT_EQ(dic.CdsDic.FieldByName("VLENCAMPACAO").AsString(), "0");
    for (const auto &[campo, valor] : QList<QPair<QString, QString>>{{"EMPRESA", "1"},
                                                                     {"PODER", "02"},
                                                                     {"ORGAO", "002"},
                                                                     {"UNIDADE", "01"},
                                                                     {"LEI", "77"},
                                                                     {"CODIF", "7"},
                                                                     {"DESCRICAO", "NOVA OPERACAO"},
                                                                     {"VLSALDOANT", "1000"},
                                                                     {"VLCONTRATO", "200"},
                                                                     {"VLAMORTIZACAO", "100"},
                                                                     {"VLATUALIZACAO", "50"}})
        dic.CdsDic.FieldByName(campo).SetAsString(valor);
    dic.CdsDic.FieldByName("DTLEI").SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime()));
    dic.CdsDic.FieldByName("VLCANCELAMENTO").Clear();
    EXPECT_TRUE(dic.Validar(dic.CdsDic).Ok()) << dic.Validar(dic.CdsDic).Mensagem.toStdString();
    ASSERT_TRUE(dic.Gravar(dic.CdsDic));
    EXPECT_EQ(m_dialogos->Last().Text, "Registro gravado com Sucesso!!!");
    EXPECT_EQ(c->ExecSQLScalar("SELECT CAST(VLSALDOATUAL AS VARCHAR(20)) FROM ZUVGO_DIC WHERE DESCRICAO = "
                               "'NOVA OPERACAO'")
                  .toString(),
              "1150.00");
    EXPECT_EQ(c->ExecSQLScalar("SELECT CODDIC FROM ZUVGO_DIC WHERE DESCRICAO = 'NOVA OPERACAO'").toInt(), 10);
    EXPECT_EQ(c->ExecSQLScalar("SELECT DB FROM ZUVGO_DIC WHERE DESCRICAO = 'NOVA OPERACAO'").toInt(), 1);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 3);

    // A second opening carries nothing more.
    TDMDic outro(*m_dm);
    EXPECT_EQ(outro.CdsDic.RecordCount(), 3);
}

// Debt numbers are unique in the whole table, over the entity databases (DB) it holds, and each entity
// database carries its own debts with their numbers at its own first opening. A debt created by the
// first entity database after its carry-over takes no number that the previous exercise gave another
// one, so the second's carry-over, later, keeps every debt and is no error.
TEST_P(DividaTest, ADebtCreatedAfterOneEntityDatabasesCarryOverLeavesTheNextOnesNumbersFree) {
    Executar(kDividasAnteriores, 2025);
    Executar(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                 "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, "
                 "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (2, 102, 10, 'OPERACAO DO SEGUNDO', 1, '02', "
                 "'002', '01', '01', 88, '2022-03-01', 7, 0, 300, 0, 0, 0, 0, 300);"),
             2025);
    {
        TDMDic dic(*m_dm);
        ASSERT_EQ(dic.CdsDic.RecordCount(), 2);
        dic.CdsDic.Append();
        for (const auto &[campo, valor] : QList<QPair<QString, QString>>{{"EMPRESA", "1"},
                                                                         {"PODER", "02"},
                                                                         {"ORGAO", "002"},
                                                                         {"UNIDADE", "01"},
                                                                         {"LEI", "77"},
                                                                         {"CODIF", "7"},
                                                                         {"DESCRICAO", "NOVA OPERACAO"}})
            dic.CdsDic.FieldByName(campo).SetAsString(valor);
        dic.CdsDic.FieldByName("DTLEI").SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime()));
        ASSERT_TRUE(dic.Gravar(dic.CdsDic));
    }
    EXPECT_GT(Escalar("SELECT CODDIC FROM ZUVGO_DIC WHERE DESCRICAO = 'NOVA OPERACAO'").toInt(), 10);

    // the same database opened for the second entity database
    Executar("UPDATE CADCLI SET DB = 2");
    Executar("UPDATE CADCLI SET DB = 2", 2025);
    m_dm.reset();
    m_dm = m_env.NovoDM();
    const int caixas = m_dialogos->Count();
    TDMDic segundo(*m_dm);
    EXPECT_EQ(m_dialogos->Count(), caixas) << m_dialogos->Last().Text.toStdString();
    ASSERT_EQ(segundo.CdsDic.RecordCount(), 1);
    EXPECT_EQ(segundo.CdsDic.FieldByName("CODDIC").AsInteger(), 10);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 4);
}

// The first opening for one entity database carries that database's debts alone: another entity
// database's debt of the previous exercise waits for its own first opening.
TEST_P(DividaTest, TheFirstOpeningCarriesOnlyItsOwnEntityDatabasesDebts) {
    Executar(kDividasAnteriores, 2025);
    Executar(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                 "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, "
                 "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (2, 102, 10, 'OPERACAO DO SEGUNDO', 1, '02', "
                 "'002', '01', '01', 88, '2022-03-01', 7, 0, 300, 0, 0, 0, 0, 300);"),
             2025);
    TDMDic dic(*m_dm);
    ASSERT_EQ(dic.CdsDic.RecordCount(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC WHERE DB = 1").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC WHERE DB <> 1").toInt(), 0);
}

// Two desks opening the register of a new exercise at the same moment both find it empty; the first to
// store carries the debts over, and the second's carry-over, refused by the numbers just stored, is no
// error: the second desk shows the carried debts, each once.
TEST_P(DividaTest, TheSecondDeskCarryingWhileTheFirstStoresTheCarriedDebtsShowsThemWithoutAnError) {
    Executar(kDividasAnteriores, 2025);
    auto outroDm = m_env.NovoDM();
    std::unique_ptr<TDMDic> primeiro;
    if (m_dm->ConexaoAnt.Connected())
        m_dm->ConexaoAnt.Close();
    bool primeiroAbriu = false;
    m_dm->ConexaoAnt.AddAfterConnect([&](TFDConnection &) {
        if (!primeiroAbriu) {
            primeiroAbriu = true;
            primeiro = std::make_unique<TDMDic>(*outroDm);
        }
    });
    TDMDic segundo(*m_dm);
    ASSERT_TRUE(primeiroAbriu);
    EXPECT_EQ(primeiro->CdsDic.RecordCount(), 2);
    EXPECT_EQ(segundo.CdsDic.RecordCount(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    EXPECT_EQ(m_dialogos->Count(), 0) << m_dialogos->Last().Text.toStdString();
}

TEST_P(DividaTest, AFailureOnTheSecondCarriedRowLeavesTheTableEmptyAndIsShown) {
    Executar(kDividasAnteriores, 2025);
    auto c = m_env.Conectar();
    c->ExecDirect("CREATE EXCEPTION E_TESTE_DIC 'segunda divida recusada'");
    c->ExecDirect("CREATE TRIGGER TESTE_DIC FOR ZUVGO_DIC ACTIVE BEFORE INSERT POSITION 5 AS BEGIN "
                  "IF (NEW.CODDIC = 9) THEN EXCEPTION E_TESTE_DIC; END");
    TDMDic dic(*m_dm);
    EXPECT_EQ(c->ExecSQLScalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 0);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 0);
    EXPECT_FALSE(m_dm->Conexao.InTransaction());
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(
        "Erro ao transportar as dívidas do exercício anterior!!!\rErro: "));
    EXPECT_TRUE(m_dialogos->Last().Text.contains("segunda divida recusada"))
        << m_dialogos->Last().Text.toStdString();
}

// Two desks open the register at once in a new exercise: the second desk's carry-over, begun before the
// first one's was stored, meets the debts already carried. It keeps none of its own and says why in
// Portuguese, naming the repeated code, rather than in the engine's words.
TEST_P(DividaTest, ACarryOverMeetingTheDebtsAnotherDeskCarriedKeepsNothingAndSaysWhy) {
    Executar(kDividasAnteriores, 2025);
    auto mesaB = m_env.NovoDM();
    mesaB->Conexao.StartTransaction();
    ASSERT_EQ(mesaB->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 0);
    {
        TDMDic primeira(*m_dm);
        ASSERT_EQ(primeira.CdsDic.RecordCount(), 2);
    }
    ASSERT_EQ(m_dialogos->Count(), 0);
    {
        TDMDic segunda(*mesaB);
        ASSERT_EQ(m_dialogos->Count(), 1);
        const QString texto = m_dialogos->Last().Text;
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao transportar as dívidas do exercício anterior!!!\rErro: "
                                                    "Registro duplicado. Já existe um registro com os mesmos dados "
                                                    "de chave (CODDIC = ")))
            << texto.toStdString();
    }
    mesaB->Conexao.Rollback();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    EXPECT_EQ(Escalar("SELECT COUNT(DISTINCT CODDIC) FROM ZUVGO_DIC").toInt(), 2);
}

// The previous balance carried is the previous exercise's current balance. One stored without a
// balance (a movement left blank) is its amounts' balance, a blank one counting as 0, as every balance
// of the register: the debt is not carried as paid off.
TEST_P(DividaTest, ADebtStoredWithoutBalanceCarriesTheBalanceOfItsAmounts) {
    const struct {
        int coddic;
        const char *amounts; // VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO,
                             // VLATUALIZACAO, VLSALDOATUAL as stored
        const char *saldoAnt;
    } casos[] = {
        {5, "1000, 200, NULL, 0, 0, 50, NULL", "1250.00"},
        {9, "NULL, 300, 10, NULL, 5.5, NULL, NULL", "295.50"},
        {11, "NULL, NULL, NULL, NULL, NULL, NULL, NULL", "0.00"},
        // the cancellation is taken off like the amortisation
        {14, "1000, 0, 100, 40, 0, 0, NULL", "860.00"},
        // a stored balance is carried as stored
        {12, "1000, 0, NULL, 0, 0, 0, 400", "400.00"},
    };
    QString sql;
    for (const auto &c : casos)
        sql += QStringLiteral(
                   "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                   "TPLANCAMENTO, LEI, DTLEI, CODIF, VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, "
                   "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (1, %1, %1, 'DIVIDA %1', 1, '02', '002', "
                   "'01', '01', 123, '2020-05-04', 7, %2);\n")
                   .arg(c.coddic)
                   .arg(QString::fromLatin1(c.amounts));
    Executar(sql, 2025);
    TDMDic dic(*m_dm);
    ASSERT_EQ(dic.CdsDic.RecordCount(), 5);
    EXPECT_EQ(m_dialogos->Count(), 0);
    for (const auto &c : casos) {
        for (const char *coluna : {"VLSALDOANT", "VLSALDOATUAL"})
            EXPECT_EQ(Escalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM ZUVGO_DIC WHERE CODDIC = %2")
                                  .arg(QLatin1String(coluna))
                                  .arg(c.coddic))
                          .toString()
                          .toStdString(),
                      c.saldoAnt)
                << c.coddic << " " << coluna;
    }
}

// A carried debt keeps what it is: its number, description, entity, executing unit, kind, law and
// the law's date are those of the previous exercise's row, whatever each of them holds.
TEST_P(DividaTest, ACarriedDebtKeepsItsDescriptionEntityUnitKindAndLaw) {
    Executar(QStringLiteral(
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                 "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, "
                 "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (1, 300, 21, 'OPERACAO BNDES', 1, '02', "
                 "'002', '01', '02', 4321, '2019-11-30', 7, 0, 500, 0, 0, 0, 0, 500);\n"
                 "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                 "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, "
                 "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (1, 301, 22, 'ACORDO PREVIDENCIARIO', 3, "
                 "'03', '010', '05', '03', 15, '2023-02-28', 7, 80, 0, 0, 0, 0, 0, 80);"),
             2025);
    TDMDic dic(*m_dm);
    ASSERT_EQ(dic.CdsDic.RecordCount(), 2);
    EXPECT_EQ(m_dialogos->Count(), 0);
    const struct {
        int coddic;
        const char *linha; // as stored in the exercise
    } casos[] = {
        {21, "OPERACAO BNDES|1|02|002|01|02|4321|2019-11-30|1"},
        {22, "ACORDO PREVIDENCIARIO|3|03|010|05|03|15|2023-02-28|1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Escalar(QStringLiteral(
                              "SELECT DESCRICAO || '|' || EMPRESA || '|' || PODER || '|' || ORGAO || '|' || "
                              "UNIDADE || '|' || TPLANCAMENTO || '|' || LEI || '|' || CAST(DTLEI AS VARCHAR(10)) "
                              "|| '|' || DB FROM ZUVGO_DIC WHERE CODDIC = %1")
                              .arg(c.coddic))
                      .toString()
                      .toStdString(),
                  c.linha)
            << c.coddic;
}

TEST_P(DividaTest, AnUnreachablePreviousExerciseSkipsTheCarryOverSilently) {
    Executar(kDividasAnteriores, 2025);
    ASSERT_TRUE(QFile::remove(m_env.Arquivo(TSuiteDatabase::Contabil, 2025)));
    TDMDic dic(*m_dm);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 0);
    EXPECT_EQ(m_dialogos->Count(), 0);
}

TEST_P(DividaTest, ARefusedSaveNamesTheErrorKeepsTheRowPendingAndCancelDiscardsIt) {
    Executar(kDividasAnteriores, 2025);
    auto c = m_env.Conectar();
    c->ExecDirect("CREATE EXCEPTION E_TESTE_MOV 'movimento recusado'");
    c->ExecDirect("CREATE TRIGGER TESTE_MOV FOR ZUVGO_DIC_DETALHE ACTIVE BEFORE INSERT POSITION 5 AS BEGIN "
                  "EXCEPTION E_TESTE_MOV; END");
    TDMDic dic(*m_dm);
    dic.Reabrir(dic.CdsDicDetalhe);
    dic.CdsDicDetalhe.Append();
    EXPECT_EQ(dic.CdsDicDetalhe.FieldByName("VLRDETALHE").AsString(), "0");
    dic.CdsDicDetalhe.FieldByName("CODDIC").SetAsInteger(5);
    dic.CdsDicDetalhe.FieldByName("MESREF").SetAsString("03");
    dic.CdsDicDetalhe.FieldByName("TPDETALHE").SetAsString("01");
    EXPECT_TRUE(dic.Validar(dic.CdsDicDetalhe).Ok());
    m_dialogos->Clear();
    EXPECT_FALSE(dic.Gravar(dic.CdsDicDetalhe));
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Erro ao Gravar!!!\rErro: "));
    EXPECT_TRUE(m_dialogos->Last().Text.contains("movimento recusado"))
        << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(dic.CdsDicDetalhe.ChangeCount(), 1);
    EXPECT_FALSE(m_dm->Conexao.InTransaction());

    dic.Cancelar(dic.CdsDicDetalhe);
    EXPECT_EQ(dic.CdsDicDetalhe.ChangeCount(), 0);
    EXPECT_EQ(dic.CdsDicDetalhe.RecordCount(), 0);

    // Without the refusal the movement is stored with its debt's key and the join's description.
    c->ExecDirect("DROP TRIGGER TESTE_MOV");
    dic.CdsDicDetalhe.Append();
    dic.CdsDicDetalhe.FieldByName("CODDIC").SetAsInteger(5);
    dic.CdsDicDetalhe.FieldByName("MESREF").SetAsString("03");
    dic.CdsDicDetalhe.FieldByName("TPDETALHE").SetAsString("01");
    dic.CdsDicDetalhe.FieldByName("VLRDETALHE").SetAsString("12,5");
    ASSERT_TRUE(dic.Gravar(dic.CdsDicDetalhe));
    EXPECT_EQ(dic.CdsDicDetalhe.FieldByName("DESCRICAO").AsString().trimmed(), "FINANCIAMENTO PAVIMENTACAO");
    EXPECT_GT(c->ExecSQLScalar("SELECT FK_ZUVGO_DIC FROM ZUVGO_DIC_DETALHE").toLongLong(), 0);
}

TEST_P(DividaTest, AMovementMovedToAnotherDebtIsKeyedToThatDebt) {
    // The balance sheet finds a debt's movements by the debt's key: a movement changed from debt 5 to
    // debt 9 must be keyed to 9, not stay with 5.
    Executar(kDividasAnteriores, 2025);
    TDMDic dic(*m_dm);
    dic.Reabrir(dic.CdsDicDetalhe);
    dic.CdsDicDetalhe.Append();
    for (const auto &[campo, valor] : QList<QPair<QString, QString>>{
             {"CODDIC", "5"}, {"MESREF", "04"}, {"TPDETALHE", "01"}, {"VLRDETALHE", "40"}})
        dic.CdsDicDetalhe.FieldByName(campo).SetAsString(valor);
    ASSERT_TRUE(dic.Gravar(dic.CdsDicDetalhe));
    const auto chave = [&](int coddic) {
        return Escalar(QStringLiteral("SELECT PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE CODDIC = %1").arg(coddic))
            .toLongLong();
    };
    const auto chaveDoMovimento = [&] {
        return Escalar("SELECT FK_ZUVGO_DIC FROM ZUVGO_DIC_DETALHE").toLongLong();
    };
    ASSERT_GT(chave(5), 0);
    EXPECT_EQ(chaveDoMovimento(), chave(5));

    dic.CdsDicDetalhe.First();
    dic.CdsDicDetalhe.Edit();
    dic.CdsDicDetalhe.FieldByName("CODDIC").SetAsInteger(9);
    ASSERT_TRUE(dic.Gravar(dic.CdsDicDetalhe));
    EXPECT_EQ(Escalar("SELECT CODDIC FROM ZUVGO_DIC_DETALHE").toInt(), 9);
    EXPECT_EQ(chaveDoMovimento(), chave(9));
    // Debt 5 keeps no movement; debt 9 has the 40,00 amortised.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC_DETALHE M JOIN ZUVGO_DIC D ON "
                      "M.FK_ZUVGO_DIC = D.PK_ZUVGO_DIC WHERE D.CODDIC = 5")
                  .toInt(),
              0);
    EXPECT_EQ(Escalar("SELECT CAST(SUM(M.VLRDETALHE) AS VARCHAR(20)) FROM ZUVGO_DIC_DETALHE M JOIN ZUVGO_DIC D "
                      "ON M.FK_ZUVGO_DIC = D.PK_ZUVGO_DIC WHERE D.CODDIC = 9")
                  .toString(),
              "40.00");
}

TEST_P(DividaTest, DeletingAsksAndAnEmptyListHasNothingToChangeOrDelete) {
    TDMDic dic(*m_dm);
    dic.Reabrir(dic.CdsDCL);
    EXPECT_FALSE(dic.PodeAlterar(dic.CdsDCL));
    EXPECT_EQ(m_dialogos->Last().Text, "Não há registros para Alterar!!!");
    EXPECT_FALSE(dic.Excluir(dic.CdsDCL));
    EXPECT_EQ(m_dialogos->Last().Text, "Não há registros para Excluir!!!");

    Executar("INSERT INTO ZUVGO_DCL (DB, PK_ZUVGO_DCL, EMPRESA, PODER, ORGAO, UNIDADE, MESREF) "
             "VALUES (1, 50, 1, '02', '002', '01', '01')");
    dic.Reabrir(dic.CdsDCL);
    m_dialogos->QueueAnswer(mrNo);
    EXPECT_FALSE(dic.Excluir(dic.CdsDCL));
    EXPECT_EQ(m_dialogos->Last().Title, "Atenção");
    EXPECT_EQ(m_dialogos->Last().Text, "Deseja realmente excluir o registro?");
    EXPECT_EQ(dic.CdsDCL.RecordCount(), 1);
    EXPECT_TRUE(dic.Excluir(dic.CdsDCL));
    EXPECT_EQ(m_dialogos->Last().Text, "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DCL").toInt(), 0);
}

// A deletion the database refuses is told as "Erro ao Excluir!!!" with the reason, and the row stays,
// in the table and in the list.
TEST_P(DividaTest, ARefusedDeletionIsToldAndTheRowStays) {
    Executar(kDividasAnteriores, 2025);
    auto c = m_env.Conectar();
    c->ExecDirect("CREATE EXCEPTION E_TESTE_EXCLUSAO 'exclusao recusada'");
    c->ExecDirect("CREATE TRIGGER TESTE_EXCLUSAO FOR ZUVGO_DIC ACTIVE BEFORE DELETE POSITION 5 AS BEGIN "
                  "EXCEPTION E_TESTE_EXCLUSAO; END");
    TDMDic dic(*m_dm);
    ASSERT_EQ(dic.CdsDic.RecordCount(), 2);
    m_dialogos->Clear();
    EXPECT_FALSE(dic.Excluir(dic.CdsDic));
    ASSERT_EQ(m_dialogos->Count(), 2); // the question, then the error
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Erro ao Excluir!!!\rErro: ")) << m_dialogos->Last().Text.toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ZUVGO_DIC").toInt(), 2);
    EXPECT_EQ(dic.CdsDic.RecordCount(), 2);
    EXPECT_EQ(dic.CdsDic.ChangeCount(), 0);
}

// A complement row names an executing unit (never one of power 99), and one row per unit and month.
TEST_P(DividaTest, TheComplementKeepsOneRowPerUnitAndMonthAndTakesAmountsOfZero) {
    TDMDic dic(*m_dm);
    dic.Reabrir(dic.CdsDCL);
    auto preencher = [&](const QString &mes) {
        dic.CdsDCL.Append();
        for (const auto &[campo, valor] : QList<QPair<QString, QString>>{
                 {"EMPRESA", "1"}, {"PODER", "02"}, {"ORGAO", "002"}, {"UNIDADE", "01"}, {"MESREF", mes}})
            dic.CdsDCL.FieldByName(campo).SetAsString(valor);
        for (const auto &v : TValidacaoRegistros::ValoresComplemento())
            dic.CdsDCL.FieldByName(v.first).SetAsString("0");
    };
    // The reserve unit of power 99 is in the units table, but it is no executing unit.
    preencher("02");
    for (const auto &[campo, valor] :
         QList<QPair<QString, QString>>{{"PODER", "99"}, {"ORGAO", "001"}, {"UNIDADE", "01"}})
        dic.CdsDCL.FieldByName(campo).SetAsString(valor);
    const TFalhaValidacao reserva = dic.Validar(dic.CdsDCL);
    EXPECT_EQ(reserva.Mensagem, "Unidade Executora Inválida!!!");
    EXPECT_EQ(reserva.Campo, "PODER");
    dic.Cancelar(dic.CdsDCL);

    preencher("02");
    ASSERT_TRUE(dic.Validar(dic.CdsDCL).Ok()) << dic.Validar(dic.CdsDCL).Mensagem.toStdString();
    ASSERT_TRUE(dic.Gravar(dic.CdsDCL));
    EXPECT_EQ(Escalar("SELECT DB FROM ZUVGO_DCL").toInt(), 1);

    preencher("02");
    const TFalhaValidacao f = dic.Validar(dic.CdsDCL);
    EXPECT_EQ(f.Mensagem, "Já existe registro para esta Unidade Executora e Mês de Referência!!!");
    EXPECT_EQ(f.Campo, "MESREF");
    dic.CdsDCL.FieldByName("MESREF").SetAsString("03");
    EXPECT_TRUE(dic.Validar(dic.CdsDCL).Ok());
    dic.Cancelar(dic.CdsDCL);

    // Changing the stored row itself is no duplicate.
    dic.CdsDCL.First();
    dic.CdsDCL.Edit();
    dic.CdsDCL.FieldByName("VLRECPRIVAT").SetAsString("10");
    EXPECT_TRUE(dic.Validar(dic.CdsDCL).Ok());
}

TEST_P(DividaTest, EachListKeepsItsOwnOrder) {
    // Rows stored out of every order: debts 5, 9, 7; movements and complement months scrambled.
    Executar(QString::fromLatin1(kDividasAnteriores) + R"SQL(
INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, TPLANCAMENTO,
  VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL)
  VALUES (1, 102, 7, 'EMPRESTIMO FROTA', 1, '02', '002', '01', '02', 0, 30, 0, 0, 0, 0, 30);
INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF, TPDETALHE, VLRDETALHE)
  VALUES (1, 1, 9, '02', '01', 1);
INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF, TPDETALHE, VLRDETALHE)
  VALUES (1, 2, 5, '10', '01', 2);
INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF, TPDETALHE, VLRDETALHE)
  VALUES (1, 3, 9, '01', '01', 3);
INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, MESREF, TPDETALHE, VLRDETALHE)
  VALUES (1, 4, 5, '03', '01', 4);
INSERT INTO ZUVGO_DCL (DB, PK_ZUVGO_DCL, EMPRESA, PODER, ORGAO, UNIDADE, MESREF) VALUES (1, 1, 1, '02', '002', '01', '11');
INSERT INTO ZUVGO_DCL (DB, PK_ZUVGO_DCL, EMPRESA, PODER, ORGAO, UNIDADE, MESREF) VALUES (1, 2, 1, '02', '002', '01', '02');
INSERT INTO ZUVGO_DCL (DB, PK_ZUVGO_DCL, EMPRESA, PODER, ORGAO, UNIDADE, MESREF) VALUES (1, 3, 1, '02', '002', '01', '05');
)SQL");
    TDMDic dic(*m_dm);
    dic.Reabrir(dic.CdsDicDetalhe);
    dic.Reabrir(dic.CdsDCL);
    dic.Divida_Impressao();
    const auto colunas = [](TClientDataSet &ds, const QStringList &campos) {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList c;
            for (const QString &f : campos)
                c << ds.FieldByName(f).AsString();
            out << c.join('/');
        }
        return out;
    };
    const struct {
        const char *lista;
        TClientDataSet &ds;
        QStringList campos, esperado;
    } casos[] = {
        // the register's grid: newest debt first
        {"debts", dic.CdsDic, {"CODDIC"}, {"9", "7", "5"}},
        // movements by debt, then by month, each with its debt's description
        {"movements",
         dic.CdsDicDetalhe,
         {"CODDIC", "MESREF", "DESCRICAO"},
         {"5/03/FINANCIAMENTO PAVIMENTACAO", "5/10/FINANCIAMENTO PAVIMENTACAO", "9/01/PARCELAMENTO INSS",
          "9/02/PARCELAMENTO INSS"}},
        // the complement by reference month
        {"complement", dic.CdsDCL, {"MESREF"}, {"02", "05", "11"}},
        // the printed list by debt number
        {"printed list", dic.cdsImpressao, {"CODDIC"}, {"5", "7", "9"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(colunas(c.ds, c.campos), c.esperado) << c.lista;
}

TEST_P(DividaTest, TheDebtListShowsEachDebtWithItsKindInWordsAndThePageTotal) {
    Executar(kDividasAnteriores, 2025);
    TDMDic dic(*m_dm);
    const QString pdf = ArquivoPdf("divida.pdf");
    dic.Divida_Impressao().ExportPdf(pdf);
    const QString texto = TextoPdf(pdf);
    for (const char *esperado :
         {"Listagem da Divida Consolidada", "MUNICIPIO DE TESTE", "Exercício: 2026", "Saldo Anterior",
          "Amortização", "Atualização", "Saldo Atual", "Dívida Fundada Interna", "FINANCIAMENTO PAVIMENTACAO",
          "PARCELAMENTO INSS", "020020", "Data:", "Hora:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Debt 9 has kind 03; the carried creditor is blank.
    EXPECT_TRUE(texto.contains("Diversos"));
    // 1000,00 + 250,50 carried as the previous and the current balance.
    const QRegularExpression total("Total\\s+1\\.250,50\\s+0,00\\s+0,00\\s+0,00\\s+0,00\\s+1\\.250,50");
    EXPECT_TRUE(total.match(texto).hasMatch()) << texto.toStdString();
}

// A carried debt has no creditor: it is refused until one is given, and then saved. The list names
// each debt's creditor, keeps a debt without one, and runs by debt number.
TEST_P(DividaTest, ACarriedDebtNeedsItsCreditorAndTheListNamesItInNumberOrder) {
    Executar(kDividasAnteriores, 2025);
    TDMDic dic(*m_dm);
    ASSERT_TRUE(dic.CdsDic.Locate("CODDIC", 9));
    dic.CdsDic.Edit();
    const TFalhaValidacao semCredor = dic.Validar(dic.CdsDic);
    EXPECT_EQ(semCredor.Mensagem, "Código do Credor não informado!!!");
    EXPECT_EQ(semCredor.Campo, "CODIF");
    dic.CdsDic.FieldByName("CODIF").SetAsInteger(7);
    EXPECT_TRUE(dic.Validar(dic.CdsDic).Ok()) << dic.Validar(dic.CdsDic).Mensagem.toStdString();
    ASSERT_TRUE(dic.Gravar(dic.CdsDic));
    EXPECT_EQ(Escalar("SELECT CODIF FROM ZUVGO_DIC WHERE CODDIC = 9").toInt(), 7);
    EXPECT_TRUE(Escalar("SELECT CODIF FROM ZUVGO_DIC WHERE CODDIC = 5").isNull());

    const QString pdf = ArquivoPdf("divida_credor.pdf");
    dic.Divida_Impressao().ExportPdf(pdf);
    const QString texto = TextoPdf(pdf);
    // Debt 5 (no creditor) before debt 9 (creditor 7, "BANCO CREDOR SA").
    const int cinco = texto.indexOf("FINANCIAMENTO PAVIMENTACAO");
    const int nove = texto.indexOf("PARCELAMENTO INSS");
    ASSERT_GE(cinco, 0) << texto.toStdString();
    ASSERT_GE(nove, 0) << texto.toStdString();
    EXPECT_LT(cinco, nove) << texto.toStdString();
    EXPECT_EQ(texto.count("BANCO CREDOR SA"), 1) << texto.toStdString();
    const QRegularExpression total("Total\\s+1\\.250,50\\s+0,00\\s+0,00\\s+0,00\\s+0,00\\s+1\\.250,50");
    EXPECT_TRUE(total.match(texto).hasMatch()) << texto.toStdString();
}

// The list's "Total" is the page's: on every page it adds the debts printed on that page alone.
TEST_P(DividaTest, EachPageOfTheDebtListTotalsItsOwnDebts) {
    QString sql;
    for (int d = 1; d <= 70; ++d)
        sql += QStringLiteral(
                   "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, PODER, ORGAO, UNIDADE, "
                   "TPLANCAMENTO, LEI, DTLEI, CODIF, VLCONTRATO, VLSALDOANT, VLAMORTIZACAO, VLCANCELAMENTO, "
                   "VLENCAMPACAO, VLATUALIZACAO, VLSALDOATUAL) VALUES (1, %1, %1, 'DEBITO NUMERO %1', 1, '02', "
                   "'002', '01', '01', 10, '2020-01-01', 7, 0, 1, 0, 0, 0, 0, 1);\n")
                   .arg(d);
    Executar(sql);
    TDMDic dic(*m_dm);
    const QString pdf = ArquivoPdf("divida_paginas.pdf");
    dic.Divida_Impressao().ExportPdf(pdf);
    const QStringList paginas = TextoPdf(pdf).split(QChar(u'\f'), Qt::SkipEmptyParts);
    int paginasComDividas = 0, impressas = 0;
    for (const QString &pagina : paginas) {
        const int linhas = int(pagina.count("DEBITO NUMERO"));
        if (linhas == 0)
            continue;
        ++paginasComDividas;
        impressas += linhas;
        // previous balance and current balance 1,00 each; the four movements 0
        const QRegularExpression total(QStringLiteral("Total\\s+%1,00\\s+0,00\\s+0,00\\s+0,00\\s+0,00\\s+%1,00")
                                           .arg(linhas));
        EXPECT_TRUE(total.match(pagina).hasMatch()) << linhas << "\n" << pagina.toStdString();
    }
    EXPECT_EQ(impressas, 70);
    EXPECT_GE(paginasComDividas, 2) << "the list must run over more than one page";
}

TEST(DividaTipos, EachKnownKindInWordsAndAnyOtherAsItsCode) {
    const QList<QPair<QString, QString>> casos = {{"01", "Dívida Fundada Interna"},
                                                  {"02", "Dívida Fundada Externa"},
                                                  {"03", "Diversos"},
                                                  {" 02 ", "Dívida Fundada Externa"},
                                                  {"04", "04"},
                                                  {"", ""}};
    for (const auto &[codigo, texto] : casos)
        EXPECT_EQ(TDMDic::DescricaoLancamento(codigo), texto) << codigo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, DividaTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
