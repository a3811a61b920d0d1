// The key import over the fixture exercises 2024 and 2023: the six lists, the import of marked rows
// with their audit rows, the whole import undone when one update fails, "Validar", and the previous
// database that does not open.
#include "ChavesFixture.h"

#include <QThread>

namespace {

using G = TGrupoChaves;

// "key: situation mark" of every row of a list, in list order.
QStringList Situacoes(TClientDataSet &mt, const QStringList &chave) {
    QStringList r;
    for (mt.First(); !mt.Eof(); mt.Next()) {
        QStringList k;
        for (const QString &c : chave)
            k << mt.FieldByName(c).AsString();
        r << k.join(' ') + ": " + mt.FieldByName("SITUACAO").AsString() + ' ' +
                 mt.FieldByName("IMPORTAR").AsString();
    }
    return r;
}

class ImportaChavesTest : public ChavesFixture {};

TEST_F(ImportaChavesTest, SixGroupsListMatchedRowsOfTheEntitiesTheUserMaySee) {
    const QStringList lic{"PROCLIC"}, ctr{"CODIGO"}, adt{"CONTRATO", "TERMO"};
    const struct {
        const char *login;
        G grupo;
        QStringList chave;
        QStringList esperado;
    } casos[] = {
        // keys missing here; keys agreeing; no match, an adhesion there and the other entity left out
        {"maria", G::LicitacaoFase1, lic, {"000001/23: Incorreta S", "000002/23: Correta N"}},
        {"maria", G::LicitacaoFase2, lic, {"000006/23: Incorreta S"}},
        {"maria", G::Dispensa, lic, {"000007/23: Incorreta S"}},
        {"maria", G::ContratoInicial, ctr, {"0001/23: Incorreta S", "0002/23: Correta N"}},
        // "00042" there is 42, "0043" there agrees with 43 here; the 2018 term closed in 2018 is out
        {"maria", G::ContratoAditivo, adt, {"0001/23 00001/23: Incorreta S", "0001/23 00002/23: Correta N"}},
        // the termination is in its own group only
        {"maria", G::ContratoRescisao, adt, {"0003/23 00000/00: Incorreta S"}},
        // a user without entity grants sees every entity
        {"",
         G::LicitacaoFase1,
         lic,
         {"000001/23: Incorreta S", "000002/23: Correta N", "000004/23: Incorreta S"}},
    };
    for (const auto &c : casos) {
        TDMColareImportaChaves dm(Opcoes(c.login));
        dm.ListarRegistros();
        EXPECT_EQ(Situacoes(dm.Lista(c.grupo), c.chave), c.esperado) << c.login << ' ' << int(c.grupo);
    }
}

TEST_F(ImportaChavesTest, ListedValuesComeFromBothExercises) {
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    TClientDataSet &f2 = dm.mtLicitacaoFase2;
    ASSERT_EQ(f2.RecordCount(), 1);
    f2.First();
    EXPECT_EQ(f2.FieldByName("CODTCEANTERIOR").AsString(), "L2-NEW");
    EXPECT_EQ(f2.FieldByName("ENVIOTCEANTERIOR").AsString(), "C");
    EXPECT_TRUE(f2.FieldByName("DTENVIOTCEANTERIOR").IsNull()) << "a previous date never sent stays empty";
    EXPECT_EQ(f2.FieldByName("CODTCEATUAL").AsString(), "L2-OLD");
    EXPECT_EQ(f2.FieldByName("ENVIOTCEATUAL").AsString(), "L2");
    EXPECT_EQ(f2.FieldByName("DTENVIOTCEATUAL").AsDate(), D(2024, 1, 5));
    EXPECT_EQ(f2.FieldByName("DESCMODLEI").AsString(), "PREGAO");
    EXPECT_EQ(f2.FieldByName("NUMLIC").AsInteger(), 6);

    TClientDataSet &ci = dm.mtContratoInicial;
    ci.First();
    EXPECT_EQ(ci.FieldByName("SEQTCEANTERIOR").AsInteger(), 555);
    EXPECT_TRUE(ci.FieldByName("SEQTCEATUAL").IsNull());
    EXPECT_EQ(ci.FieldByName("ENVIOUTCEANTERIOR").AsString(), "I") << "the padded flag is trimmed";
    EXPECT_EQ(ci.FieldByName("PROCLIC").AsString(), "000001/23");

    TClientDataSet &ad = dm.mtContratoAditivo;
    ad.First();
    EXPECT_EQ(ad.FieldByName("CODTCEANTERIOR").AsString(), "42");
    EXPECT_EQ(ad.FieldByName("DTLAN").AsDate(), D(2023, 9, 1));
    EXPECT_EQ(ad.FieldByName("OBJETO").AsString(), "Objeto 0001/23");
}

TEST_F(ImportaChavesTest, AnIdThatIsNotAWholeNumberFailsTheListing) {
    m_atual->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '4X2' WHERE PK_CONTRATOSADITAMENTO = 2");
    TDMColareImportaChaves dm(Opcoes());
    try {
        dm.ListarRegistros();
        FAIL() << "listed";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(),
                  "O ID Colare \"4X2\" do termo 00002/23 do contrato 0001/23 não é um número inteiro.");
    }
}

TEST_F(ImportaChavesTest, MarksTurnAndCoverTheWholeList) {
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    TClientDataSet &l = dm.mtLicitacaoFase1;
    l.SetRecNo(2);
    TDMColareImportaChaves::MarcarDesmarcar(l);
    EXPECT_EQ(Situacoes(l, {"PROCLIC"}), QStringList({"000001/23: Incorreta S", "000002/23: Correta S"}));
    l.SetRecNo(1);
    TDMColareImportaChaves::MarcarDesmarcar(l);
    EXPECT_EQ(l.FieldByName("IMPORTAR").AsString(), "N");
    TDMColareImportaChaves::MarcarTodos(l);
    EXPECT_EQ(l.RecNo(), 1);
    EXPECT_EQ(Situacoes(l, {"PROCLIC"}), QStringList({"000001/23: Incorreta S", "000002/23: Correta S"}));
    TDMColareImportaChaves::DesmarcarTodos(l);
    EXPECT_EQ(Situacoes(l, {"PROCLIC"}), QStringList({"000001/23: Incorreta N", "000002/23: Correta N"}));
    // An empty list is left alone.
    TClientDataSet vazio;
    vazio.AddFieldDef("IMPORTAR", TFieldType::ftString, 1);
    vazio.CreateDataSet();
    TDMColareImportaChaves::MarcarTodos(vazio);
    TDMColareImportaChaves::MarcarDesmarcar(vazio);
    EXPECT_EQ(vazio.RecordCount(), 0);
}

TEST_F(ImportaChavesTest, ImportCopiesIdFlagAndDateOfTheMarkedRowsWithOneAuditRowEach) {
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    for (G g : {G::LicitacaoFase2, G::Dispensa, G::ContratoInicial, G::ContratoRescisao})
        TDMColareImportaChaves::DesmarcarTodos(dm.Lista(g));
    QStringList mensagens;
    dm.ImportarRegistros(true, true, true, true, true, true, [&](const QString &m) { mensagens << m; });

    EXPECT_EQ(mensagens, QStringList({"Importanto Licitação Fase 1...", "Importanto Licitação Fase 2...",
                                      "Importanto Dispensas...", "Importanto Contrato Inicial...",
                                      "Importanto Contrato Aditivo...", "Importanto Contrato Rescisão..."}));
    m_atual->ForEachRow(
        "SELECT CODTCE, ENVIOTCE, CAST(DTENVIO_TCE AS DATE) FROM CADLIC WHERE NUMLIC = 1", {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            EXPECT_EQ(r[0].toString(), "L1-AAA");
            EXPECT_EQ(r[1].toString(), "L1");
            EXPECT_EQ(r[2].toDate(), D(2023, 5, 10));
        });
    m_atual->ForEachRow(
        "SELECT CODTCE, ENVIOU_TCE, CAST(DTENVIO_TCE AS DATE) FROM CONTRATOSADITAMENTO WHERE "
        "PK_CONTRATOSADITAMENTO = 1",
        {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) {
            EXPECT_EQ(r[0].toString(), "42");
            EXPECT_EQ(r[1].toString().trimmed(), "S");
            EXPECT_EQ(r[2].toDate(), D(2023, 9, 10));
        });
    // Unmarked rows keep their keys.
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 6").toString(), "L2-OLD");
    EXPECT_TRUE(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0001/23'").isNull());

    const QString cab = "---[ Campo(s) Alterado(s) ]---\r\n\r\n";
    EXPECT_EQ(Logs(), QStringList({"maria|ALTEROU|CADLIC|" + cab +
                                       "PK: NUMLIC=1\r\n\r\n"
                                       "CODTCE -> Old=Em branco -> New=L1-AAA\r\n"
                                       "ENVIOTCE -> Old=Em branco -> New=L1\r\n"
                                       "DTENVIO_TCE -> Old=Em branco -> New=10/05/2023",
                                   "maria|ALTEROU|CONTRATOSADITAMENTO|" + cab +
                                       "PK: CONTRATO=0001/23 TERMO=00001/23 DTLAN=01/09/2023\r\n\r\n"
                                       "CODTCE -> Old=Em branco -> New=42\r\n"
                                       "ENVIOU_TCE -> Old=Em branco -> New=S\r\n"
                                       "DTENVIO_TCE -> Old=Em branco -> New=10/09/2023"}));

    // Listed again, the two rows agree now.
    dm.ListarRegistros();
    EXPECT_EQ(Situacoes(dm.mtLicitacaoFase1, {"PROCLIC"}),
              QStringList({"000001/23: Correta N", "000002/23: Correta N"}));
    EXPECT_EQ(Situacoes(dm.mtContratoAditivo, {"TERMO"}),
              QStringList({"00001/23: Correta N", "00002/23: Correta N"}));
}

TEST_F(ImportaChavesTest, APreviousDateNeverSentIsCopiedAsNoDate) {
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    dm.ImportarRegistros(false, true, false, false, false, false, {});
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 6").toString(), "L2-NEW");
    EXPECT_EQ(Escalar("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 6").toString(), "C");
    EXPECT_TRUE(Escalar("SELECT DTENVIO_TCE FROM CADLIC WHERE NUMLIC = 6").isNull());
    const QStringList logs = Logs();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].endsWith("CODTCE -> Old=L2-OLD -> New=L2-NEW\r\n"
                                 "ENVIOTCE -> Old=L2 -> New=C\r\n"
                                 "DTENVIO_TCE -> Old=05/01/2024 -> New=Apagou"))
        << logs[0].toStdString();
    // The other groups were not chosen: their marks are not imported.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
}

TEST_F(ImportaChavesTest, AnUpdateThatFailsLeavesNeitherTheChangesNorTheirAuditRows) {
    Recusar("CONTRATOSADITAMENTO", "NEW.TERMO = '00000/00'");
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    EXPECT_THROW(dm.ImportarRegistros(true, true, true, true, true, true, {}), EZuvError);
    // The rows written before the refused one are undone with it.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
    EXPECT_TRUE(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0001/23'").isNull());
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 4").isNull());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LOG_DB").toInt(), 0);
}

TEST_F(ImportaChavesTest, ARowGoneFromTheCurrentExerciseFailsTheImport) {
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    m_atual->ExecSQL("DELETE FROM CONTRATOS WHERE CODIGO = '0001/23'");
    try {
        dm.ImportarRegistros(true, false, false, true, false, false, {});
        FAIL() << "imported";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(),
                  "O registro CODIGO=0001/23 da tabela CONTRATOS não foi encontrado no exercício atual.");
    }
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LOG_DB").toInt(), 0);
}

// Another desk sends a listed record to the court before the import: the court's id of that send
// stays, and the import tells why it stopped instead of putting last year's id over it.
TEST_F(ImportaChavesTest, ARecordSentByAnotherDeskAfterTheListingKeepsItsNewId) {
    struct TCaso {
        const char *Nome;
        const char *Envio;    // the other desk's write-back
        const char *Leitura;  // the id as it stands after the import
        const char *Esperado; // the text of the refusal
        bool Grupos[6];
    } casos[] = {
        {"processo", "UPDATE CADLIC SET CODTCE = 'L1-NOVO', ENVIOTCE = 'L1' WHERE NUMLIC = 1",
         "SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1",
         "O registro NUMLIC=1 da tabela CADLIC foi alterado por outro usuário depois da listagem (CODTCE = "
         "L1-NOVO)",
         {true, false, false, false, false, false}},
        {"contrato", "UPDATE CONTRATOS SET SEQTCE = 77, ENVIOU_TCE = 'I' WHERE CODIGO = '0001/23'",
         "SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0001/23'",
         "O registro CODIGO=0001/23 da tabela CONTRATOS foi alterado por outro usuário depois da listagem "
         "(SEQTCE = 77)",
         {false, false, false, true, false, false}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TDMColareImportaChaves dm(Opcoes());
        dm.ListarRegistros();
        const QString antes = Escalar(c.Leitura).toString();
        m_atual->ExecSQL(QString::fromUtf8(c.Envio));
        const QString enviado = Escalar(c.Leitura).toString();
        ASSERT_NE(enviado, antes);
        try {
            dm.ImportarRegistros(c.Grupos[0], c.Grupos[1], c.Grupos[2], c.Grupos[3], c.Grupos[4], c.Grupos[5], {});
            ADD_FAILURE() << "imported";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Esperado))) << e.Message().toStdString();
        }
        EXPECT_EQ(Escalar(c.Leitura).toString(), enviado);
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LOG_DB").toInt(), 0);
    }
}

TEST_F(ImportaChavesTest, ValidarFillsOnlyBlankColumnsOfEarlierProcessesAndWritesNoAuditRow) {
    // Process 2 has its own key, a blank authorisation, and another key there; process 9 is of this
    // exercise; process 3 has no previous row.
    m_anterior->ExecSQL("UPDATE CADLIC SET AUTORIZACAO_TCE = 'AUT-' || NUMLIC");
    m_anterior->ExecSQL("UPDATE CADLIC SET CODTCE = 'L1-XXX' WHERE NUMLIC = 502");
    Lic({9, 12, "000009/24", 1, {}, {}, {}, true, "L1-NOVO", "L1", D(2023, 12, 1), "N", "2024"});
    TDMColareImportaChaves dm(Opcoes());
    QStringList mensagens;
    dm.Importa_DADOS_CADLIC_ANT([&](const QString &m) { mensagens << m; });
    EXPECT_EQ(mensagens, QStringList({"Validação OK!"}));

    const auto linha = [&](int numlic) {
        QStringList r;
        m_atual->ForEachRow(
            "SELECT AUTORIZACAO_TCE, CODTCE, ENVIOTCE, CAST(DTENVIO_TCE AS DATE) FROM CADLIC WHERE NUMLIC = "
            ":N",
            {{"N", numlic}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &v) {
                for (const QVariant &x : v)
                    r << (x.isNull() ? "-" : x.toString());
            });
        return r.join(' ');
    };
    EXPECT_EQ(linha(1), "AUT-501 L1-AAA L1 -") << "the send date is not among the columns filled";
    EXPECT_EQ(linha(2), "AUT-502 L1-BBB L1 2023-06-01");
    EXPECT_EQ(linha(3), "- - - -");
    EXPECT_EQ(linha(4), "- - - -") << "entity 13 is not maria's";
    EXPECT_EQ(linha(9), "- - - -") << "a process of this exercise";

    // Filling blank columns changes no key already kept: no audit row.
    EXPECT_EQ(Logs(), QStringList());

    // Nothing left to fill: the run still ends well.
    mensagens.clear();
    dm.Importa_DADOS_CADLIC_ANT([&](const QString &m) { mensagens << m; });
    EXPECT_EQ(mensagens, QStringList({"Validação OK!"}));
    EXPECT_EQ(linha(2), "AUT-502 L1-BBB L1 2023-06-01");
    EXPECT_EQ(Logs(), QStringList());
}

TEST_F(ImportaChavesTest, ValidarReportsAFailureAndLeavesNothingHalfDone) {
    Recusar("CADLIC", "NEW.NUMLIC = 7");
    TDMColareImportaChaves dm(Opcoes());
    QStringList mensagens;
    try {
        dm.Importa_DADOS_CADLIC_ANT([&](const QString &m) { mensagens << m; });
        FAIL() << "validated";
    } catch (const EZuvError &e) {
        EXPECT_TRUE(e.Message().contains("Atualização recusada pelo teste")) << e.Message().toStdString();
    }
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").isNull());
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM LOG_DB").toInt(), 0);
}

TEST_F(ImportaChavesTest, APreviousDatabaseThatDoesNotOpenNeverShowsThePassword) {
    TDMColareImportaChaves dm(Opcoes("maria", "2031")); // QUVA2030.FDB is not there
    try {
        dm.ExisteExercicioAnterior();
        FAIL() << "opened";
    } catch (const EZuvError &e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_FALSE(e.Message().contains(kSenha)) << e.Message().toStdString();
    }
    EXPECT_FALSE(dm.ConexaoAnteriorTeste.Connected());
    // The listing and "Validar" fail the same way.
    for (const auto &f : {std::function<void()>([&] { dm.ListarRegistros(); }),
                          std::function<void()>([&] { dm.Importa_DADOS_CADLIC_ANT({}); })}) {
        try {
            f();
            FAIL() << "ran";
        } catch (const EZuvError &e) {
            EXPECT_FALSE(e.Message().contains(kSenha)) << e.Message().toStdString();
        }
    }
    // The previous exercise of 2024 opens.
    TDMColareImportaChaves bom(Opcoes());
    EXPECT_TRUE(bom.ExisteExercicioAnterior());
    EXPECT_FALSE(bom.ConexaoAnteriorTeste.Connected());
}

TEST_F(ImportaChavesTest, ThePreviousExerciseFollowsTheClientRecord) {
    TDMColareImportaChaves dm(Opcoes("maria", " 2024 "));
    TFDConnection c;
    dm.ConexaoAnteriorQUVABeforeConnect(c);
    EXPECT_TRUE(c.Params().Database.endsWith("QUVA2023.FDB")) << c.Params().Database.toStdString();
    EXPECT_EQ(c.Params().User, "SYSDBA");
    EXPECT_EQ(c.Params().Password, kSenha);
    // Not a number: the calendar year.
    TDMColareImportaChaves sem(Opcoes("maria", "20x4"));
    sem.ConexaoAnteriorQUVABeforeConnect(c);
    EXPECT_TRUE(
        c.Params().Database.endsWith(QStringLiteral("QUVA%1.FDB").arg(QDate::currentDate().year() - 1)));
}

TEST_F(ImportaChavesTest, TheWorkerPartsRunOnAnotherThreadWithConnectionsOfTheirOwn) {
    for (TDbBackend backend : kBackends) {
        SCOPED_TRACE(int(backend));
        m_atual->ExecSQL(
            "UPDATE CADLIC SET CODTCE = NULL, ENVIOTCE = NULL, DTENVIO_TCE = NULL WHERE NUMLIC = 1");
        // The current connection's back end is the workers' too.
        TFDConnection atual;
        atual.Params() = m_atual->Params();
        atual.Params().Backend = backend;
        auto o = Opcoes();
        o.Conexao = &atual;
        TDMColareImportaChaves dm(o);
        const TTrabalhoChaves t = dm.PrepararTrabalho();
        EXPECT_EQ(t.Anterior.Backend, backend);
        TListasChaves listas;
        QThread *th = QThread::create([&] { listas = TDMColareImportaChaves::Listar(t); });
        th->start();
        th->wait();
        delete th;
        dm.CarregarListas(std::move(listas));
        EXPECT_EQ(Situacoes(dm.mtLicitacaoFase1, {"PROCLIC"}),
                  QStringList({"000001/23: Incorreta S", "000002/23: Correta N"}));
        EXPECT_EQ(dm.mtContratoRescisao.RecordCount(), 1);
        const TMarcadosChaves m = dm.Marcados({true, false, false, false, false, false});
        ASSERT_EQ(m.Linhas[0].size(), 1u);
        EXPECT_TRUE(m.Linhas[1].empty()) << "a group not chosen carries no rows";
        th = QThread::create([&] { TDMColareImportaChaves::Importar(t, m, {}); });
        th->start();
        th->wait();
        delete th;
        EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 1").toString(), "L1-AAA");
    }
}

} // namespace

namespace {

// A row whose keys agree, once marked, is written again and still logged; a term whose previous
// flag is blank has its flag cleared and the audit text tells so.
TEST_F(ImportaChavesTest, AMarkedAgreeingRowIsWrittenAgainAndABlankPreviousTermFlagIsCleared) {
    m_anterior->ExecSQL("UPDATE CONTRATOSADITAMENTO SET ENVIOU_TCE = NULL WHERE PK_CONTRATOSADITAMENTO = 4");
    m_atual->ExecSQL("UPDATE CONTRATOSADITAMENTO SET ENVIOU_TCE = 'R' WHERE PK_CONTRATOSADITAMENTO = 4");
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    for (G g : {G::LicitacaoFase1, G::LicitacaoFase2, G::Dispensa, G::ContratoInicial, G::ContratoAditivo})
        TDMColareImportaChaves::DesmarcarTodos(dm.Lista(g));
    // Phase 1 row 000002/23 and the amendment 00002/23 agree: marked by hand.
    TClientDataSet &f1 = dm.mtLicitacaoFase1;
    f1.SetRecNo(2);
    ASSERT_EQ(f1.FieldByName("SITUACAO").AsString(), "Correta");
    TDMColareImportaChaves::MarcarDesmarcar(f1);
    TClientDataSet &ad = dm.mtContratoAditivo;
    ad.SetRecNo(2);
    ASSERT_EQ(ad.FieldByName("SITUACAO").AsString(), "Correta");
    TDMColareImportaChaves::MarcarDesmarcar(ad);
    ASSERT_EQ(dm.mtContratoRescisao.FieldByName("IMPORTAR").AsString(), "S");

    dm.ImportarRegistros(true, true, true, true, true, true, {});

    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE NUMLIC = 2").toString(), "L1-BBB");
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 2").toString(),
              "43");
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 4").toString(),
              "91");
    EXPECT_TRUE(
        Escalar("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 4").isNull());
    EXPECT_EQ(Escalar("SELECT CAST(DTENVIO_TCE AS DATE) FROM CONTRATOSADITAMENTO WHERE "
                      "PK_CONTRATOSADITAMENTO = 4")
                  .toDate(),
              D(2023, 11, 25));

    const QString cab = "---[ Campo(s) Alterado(s) ]---\r\n\r\n";
    EXPECT_EQ(Logs(), QStringList({"maria|ALTEROU|CADLIC|" + cab +
                                       "PK: NUMLIC=2\r\n\r\n"
                                       "CODTCE -> Old=L1-BBB -> New=L1-BBB\r\n"
                                       "ENVIOTCE -> Old=L1 -> New=L1\r\n"
                                       "DTENVIO_TCE -> Old=01/06/2023 -> New=01/06/2023",
                                   "maria|ALTEROU|CONTRATOSADITAMENTO|" + cab +
                                       "PK: CONTRATO=0001/23 TERMO=00002/23 DTLAN=01/10/2023\r\n\r\n"
                                       "CODTCE -> Old=43 -> New=43\r\n"
                                       "ENVIOU_TCE -> Old=S -> New=S\r\n"
                                       "DTENVIO_TCE -> Old=05/10/2023 -> New=05/10/2023",
                                   "maria|ALTEROU|CONTRATOSADITAMENTO|" + cab +
                                       "PK: CONTRATO=0003/23 TERMO=00000/00 DTLAN=20/11/2023\r\n\r\n"
                                       "CODTCE -> Old=Em branco -> New=91\r\n"
                                       "ENVIOU_TCE -> Old=R -> New=Apagou\r\n"
                                       "DTENVIO_TCE -> Old=Em branco -> New=25/11/2023"}));
}

} // namespace

namespace {

// Which amendment and termination rows each exercise's conditions take: the term's year against 19, the
// contract's year against 2019, the link to a process, the closing date of an old term, the
// cancellation's date and kind and the contract's own keys. Every row has its previous twin with an id.
TEST_F(ImportaChavesTest, AmendmentsAndTerminationsAreChosenByTheYearsOfTermAndContract) {
    // Contracts: 2018 without keys, 2019 without process, 2023 with process (fixture contract 0001/23).
    Contrato(*m_atual, 10, "0010/18", 999, {{"ANO", "2018"}});
    Contrato(*m_anterior, 10, "0010/18", 999, {{"ANO", "2018"}});
    Contrato(*m_atual, 11, "0011/19", 998, {{"ANO", "2019"}});
    Contrato(*m_anterior, 11, "0011/19", 998, {{"ANO", "2019"}});
    const struct {
        int pk;
        const char *contrato, *termo;
        QDate dtlan;
        QVariantMap extra;
    } aditivos[] = {
        // year 20 of a contract before 2019: taken, process or not
        {20, "0010/18", "00004/20", D(2020, 2, 1), {}},
        // year 19 of a contract of 2019 without process: left out
        {21, "0011/19", "00005/19", D(2019, 2, 1), {}},
        // year 18 closed on the first day of 2019: taken; closed the day before: left out (fixture 00003/18)
        {22, "0001/23", "00006/18", D(2018, 4, 1), {{"DATAENCERRAMENTO", D(2019, 1, 1)}}},
        // year 18 without closing date: left out
        {23, "0001/23", "00007/18", D(2018, 5, 1), {}},
    };
    for (const auto &a : aditivos) {
        Aditivo(*m_atual, a.pk, a.contrato, a.termo, a.dtlan, a.extra);
        QVariantMap ant = a.extra;
        ant.insert("CODTCE", QString::number(a.pk));
        Aditivo(*m_anterior, a.pk, a.contrato, a.termo, a.dtlan, ant);
    }
    // Terminations: a contract of 2018 never sent, cancelled on the first day of 2019 (taken); the same
    // of 2019 (left out); one cancelled in 2018 (left out); one of kind 1 (left out); one sent but with
    // another flag (left out).
    const struct {
        int pk;
        const char *codigo;
        QVariantMap contrato;
        const char *descricao;
    } rescisoes[] = {
        {30, "0030/18", {{"ANO", "2018"}, {"TIPOANU", "2"}, {"DTANULA", D(2019, 1, 1)}}, "Anulado"},
        {31, "0031/19", {{"ANO", "2019"}, {"TIPOANU", "2"}, {"DTANULA", D(2019, 3, 1)}}, "ANULADO"},
        {32, "0032/18", {{"ANO", "2018"}, {"TIPOANU", "2"}, {"DTANULA", D(2018, 12, 31)}}, "ANULADO"},
        {33, "0033/18", {{"ANO", "2018"}, {"TIPOANU", "1"}, {"DTANULA", D(2019, 3, 1)}}, "ANULADO"},
        {34,
         "0034/23",
         {{"TIPOANU", "2"}, {"DTANULA", D(2023, 3, 1)}, {"SEQTCE", 34}, {"ENVIOU_TCE", "C"}},
         "ANULADO"},
        // sent, flag "i" in lower case: taken
        {35,
         "0035/23",
         {{"TIPOANU", "2"}, {"DTANULA", D(2023, 4, 1)}, {"SEQTCE", 35}, {"ENVIOU_TCE", "i"}},
         "ANULADO"},
    };
    for (const auto &r : rescisoes) {
        Contrato(*m_atual, r.pk, r.codigo, 997, r.contrato);
        Contrato(*m_anterior, r.pk, r.codigo, 997, r.contrato);
        const QDate dt = r.contrato.value("DTANULA").toDate();
        Aditivo(*m_atual, r.pk, r.codigo, "00000/00", dt, {{"DESCRICAO", r.descricao}});
        Aditivo(*m_anterior, r.pk, r.codigo, "00000/00", dt,
                {{"DESCRICAO", r.descricao}, {"CODTCE", QString::number(r.pk)}});
    }

    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    // (in any order)
    const auto ordenadas = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(ordenadas(Situacoes(dm.mtContratoAditivo, {"CONTRATO", "TERMO"})),
              QStringList({"0001/23 00001/23: Incorreta S", "0001/23 00002/23: Correta N",
                           "0001/23 00006/18: Incorreta S", "0010/18 00004/20: Incorreta S"}));
    EXPECT_EQ(ordenadas(Situacoes(dm.mtContratoRescisao, {"CONTRATO"})),
              QStringList({"0003/23: Incorreta S", "0030/18: Incorreta S", "0035/23: Incorreta S"}));
}

// A termination is listed only when the previous exercise holds it as one too (its contract cancelled,
// of kind 2); a contract never sent is one whose key and flag are both blank.
TEST_F(ImportaChavesTest, ATerminationMeetsOnlyAPreviousTerminationAndANeverSentContractHasNoFlag) {
    const QVariantMap cancelado{{"ANO", "2018"}, {"TIPOANU", "2"}, {"DTANULA", D(2019, 3, 1)}};
    const struct {
        int pk;
        const char *codigo;
        QVariantMap atual, anterior;
    } rescisoes[] = {
        {40, "0040/18", cancelado, cancelado}, // taken
        // of kind 1 there
        {41, "0041/18", cancelado, {{"ANO", "2018"}, {"TIPOANU", "1"}, {"DTANULA", D(2019, 3, 1)}}},
        {42, "0042/18", cancelado, {{"ANO", "2018"}, {"TIPOANU", "2"}}}, // not cancelled there
        {43,
         "0043/18",
         {{"ANO", "2018"}, {"TIPOANU", "2"}, {"DTANULA", D(2019, 3, 1)}, {"ENVIOU_TCE", "C"}},
         cancelado}, // a flag without a key: not a contract never sent
    };
    for (const auto &r : rescisoes) {
        Contrato(*m_atual, r.pk, r.codigo, 996, r.atual);
        Contrato(*m_anterior, r.pk, r.codigo, 996, r.anterior);
        Aditivo(*m_atual, r.pk, r.codigo, "00000/00", D(2019, 3, 1), {{"DESCRICAO", "ANULADO"}});
        Aditivo(*m_anterior, r.pk, r.codigo, "00000/00", D(2019, 3, 1),
                {{"DESCRICAO", "ANULADO"}, {"CODTCE", QString::number(r.pk)}});
    }
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    QStringList rescisoesListadas = Situacoes(dm.mtContratoRescisao, {"CONTRATO"});
    rescisoesListadas.sort();
    EXPECT_EQ(rescisoesListadas, QStringList({"0003/23: Incorreta S", "0040/18: Incorreta S"}));
}

} // namespace

namespace {

// Which processes and initial contracts each exercise's conditions take: the court id, the send flag,
// the modality (upper-cased) and the price-registry adhesion mark on either side, and for a contract its
// link to a process. Every process has its previous twin with an id.
TEST_F(ImportaChavesTest, ProcessesAndContractsAreChosenByIdFlagModalityAndAdhesion) {
    const struct {
        int numlic, codmod; // 1 PREGAO, 2 "Dispensa", 3 INEXIGIBILIDADE
        QVariant codtce, envio;
        const char *carona; // current exercise's mark (null when empty)
        QVariant envioAnt;
        const char *caronaAnt;
    } processos[] = {
        // phase 1: no id here, a waiver's modality in other letters: in no list
        {20, 2, {}, {}, "", "L1", "N"},
        // phase 1: sent here as an adhesion: left out
        {21, 1, "X21", "L1", "S", "L1", "N"},
        // phase 1: sent here without the mark: taken
        {23, 1, "X23", "L1", "", "L1", "N"},
        // phase 2: one flag of the list on each side: taken
        {24, 1, "X24", "A", "", "CI", "N"},
        // phase 2: an adhesion here, another flag here, an adhesion there: left out
        {25, 1, "X25", "I", "s", "I", "N"},
        {26, 1, "X26", "DI", "", "C", "N"},
        {27, 1, "X27", "A", "", "A", "S"},
        // waiver: no id here and a non-requirement: taken; no id here and a bidding: left out
        {28, 3, {}, {}, "", "DI", "N"},
        {29, 1, {}, {}, "", "DI", "N"},
        // waiver: sent here as an adhesion: left out; sent here, whatever the modality: taken
        {30, 2, "X30", "DI", "S", "DI", "N"},
        {31, 1, "X31", "DI", "", "DI", "N"},
    };
    for (const auto &p : processos) {
        Lic({p.numlic,
             12,
             qPrintable(QStringLiteral("0000%1/23").arg(p.numlic)),
             p.codmod,
             p.codtce,
             p.envio,
             {},
             true,
             QStringLiteral("P%1").arg(p.numlic),
             p.envioAnt,
             D(2023, 6, 1),
             p.caronaAnt});
        if (*p.carona)
            m_atual->ExecSQL("UPDATE CADLIC SET CARONA = :C WHERE NUMLIC = :N",
                             {{"C", p.carona}, {"N", p.numlic}});
    }
    // Contracts of process 1 (through its link of each exercise) unless said otherwise.
    const struct {
        int pk;
        const char *codigo;
        int nlicitacao;
        QVariantMap atual, anterior;
    } contratos[] = {
        // sent here with a flag outside I, CI, C: left out
        {40, "0040/23", 100, {{"SEQTCE", 40}, {"ENVIOU_TCE", "R"}}, {{"SEQTCE", 140}, {"ENVIOU_TCE", "I"}}},
        // sent here with flag C: taken
        {41, "0041/23", 100, {{"SEQTCE", 41}, {"ENVIOU_TCE", "C"}}, {{"SEQTCE", 141}, {"ENVIOU_TCE", "C"}}},
        // sent there with a flag outside the list: left out
        {42, "0042/23", 100, {}, {{"SEQTCE", 142}, {"ENVIOU_TCE", "R"}}},
        // no process linked: left out
        {43, "0043/23", 996, {}, {{"SEQTCE", 143}, {"ENVIOU_TCE", "I"}}},
    };
    for (const auto &c : contratos) {
        Contrato(*m_atual, c.pk, c.codigo, c.nlicitacao, c.atual);
        Contrato(*m_anterior, c.pk, c.codigo, c.nlicitacao, c.anterior);
    }

    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();
    const auto ordenadas = [](QStringList l) {
        l.sort();
        return l;
    };
    const QStringList lic{"PROCLIC"};
    EXPECT_EQ(ordenadas(Situacoes(dm.mtLicitacaoFase1, lic)),
              QStringList({"000001/23: Incorreta S", "000002/23: Correta N", "000023/23: Incorreta S"}));
    EXPECT_EQ(ordenadas(Situacoes(dm.mtLicitacaoFase2, lic)),
              QStringList({"000006/23: Incorreta S", "000024/23: Incorreta S"}));
    EXPECT_EQ(ordenadas(Situacoes(dm.mtDispensa, lic)),
              QStringList({"000007/23: Incorreta S", "000028/23: Incorreta S", "000031/23: Incorreta S"}));
    EXPECT_EQ(ordenadas(Situacoes(dm.mtContratoInicial, {"CODIGO"})),
              QStringList({"0001/23: Incorreta S", "0002/23: Correta N", "0041/23: Incorreta S"}));
}

} // namespace

namespace {

// A court id of zero here is no id: the list shows it empty and the audit row says "Em branco". A mark
// other than "S" turns to "S", and a mark in small letters is imported.
TEST_F(ImportaChavesTest, AZeroIdHereIsBlankAndAnyOtherMarkTurnsToSAndSmallLettersCount) {
    m_atual->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 0, ENVIOU_TCE = 'I' WHERE CODIGO = '0001/23'");
    m_atual->ExecSQL("UPDATE CONTRATOSADITAMENTO SET CODTCE = '000' WHERE PK_CONTRATOSADITAMENTO = 1");
    TDMColareImportaChaves dm(Opcoes());
    dm.ListarRegistros();

    TClientDataSet &ad = dm.mtContratoAditivo;
    ASSERT_TRUE(ad.Locate("TERMO", "00001/23"));
    EXPECT_TRUE(ad.FieldByName("CODTCEATUAL").IsNull())
        << ad.FieldByName("CODTCEATUAL").AsString().toStdString();
    EXPECT_EQ(ad.FieldByName("SITUACAO").AsString(), "Incorreta");

    TClientDataSet &ci = dm.mtContratoInicial;
    EXPECT_EQ(Situacoes(ci, {"CODIGO"}), QStringList({"0001/23: Incorreta S", "0002/23: Correta N"}));
    ASSERT_TRUE(ci.Locate("CODIGO", "0001/23"));
    EXPECT_TRUE(ci.FieldByName("SEQTCEATUAL").IsNull())
        << ci.FieldByName("SEQTCEATUAL").AsString().toStdString();
    ci.Edit();
    ci.FieldByName("IMPORTAR").SetAsString("s");
    ci.Post();
    ASSERT_TRUE(ci.Locate("CODIGO", "0002/23"));
    ci.Edit();
    ci.FieldByName("IMPORTAR").SetAsString("x");
    ci.Post();
    TDMColareImportaChaves::MarcarDesmarcar(ci);
    EXPECT_EQ(ci.FieldByName("IMPORTAR").AsString(), "S");
    TDMColareImportaChaves::MarcarDesmarcar(ci);
    EXPECT_EQ(ci.FieldByName("IMPORTAR").AsString(), "N");

    dm.ImportarRegistros(false, false, false, true, false, false, {});
    EXPECT_EQ(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE CODIGO = '0001/23'").toInt(), 555);
    EXPECT_EQ(Logs(), QStringList({"maria|ALTEROU|CONTRATOS|---[ Campo(s) Alterado(s) ]---\r\n\r\n"
                                   "PK: CODIGO=0001/23\r\n\r\n"
                                   "SEQTCE -> Old=Em branco -> New=555\r\n"
                                   "ENVIOU_TCE -> Old=I -> New=I\r\n"
                                   "DTENVIO_TCE -> Old=Em branco -> New=01/08/2023"}));
}

} // namespace

namespace {

// A row of this exercise meets its previous twin only on the whole match key: entity, process number
// and modality for a process; contract, term and date for an amendment.
TEST_F(ImportaChavesTest, ARowMeetsItsPreviousTwinOnlyOnTheWholeMatchKey) {
    const struct {
        int numlic, empresaAnt, codmodAnt;
    } processos[] = {
        {40, 12, 3}, // another modality there
        {41, 13, 1}, // another entity there
        {42, 12, 1}, // the same process
    };
    for (const auto &p : processos) {
        const QString proclic = QStringLiteral("0000%1/23").arg(p.numlic);
        Inserir(*m_atual, "CADLIC",
                {{"DB", kDb},
                 {"PK_CADLIC", 1000 + p.numlic},
                 {"NUMLIC", p.numlic},
                 {"EMPRESA", 12},
                 {"PROCLIC", proclic},
                 {"ANO", "2023"},
                 {"CODMOD", 1}});
        Inserir(*m_anterior, "CADLIC",
                {{"DB", kDb},
                 {"PK_CADLIC", 5000 + p.numlic},
                 {"NUMLIC", 500 + p.numlic},
                 {"EMPRESA", p.empresaAnt},
                 {"PROCLIC", proclic},
                 {"ANO", "2023"},
                 {"CODMOD", p.codmodAnt},
                 {"CODTCE", QStringLiteral("P%1").arg(p.numlic)},
                 {"ENVIOTCE", "L1"}});
    }
    const struct {
        int pk;
        const char *termo;
        QDate dtlan;
        const char *contratoAnt;
        QDate dtlanAnt;
    } aditivos[] = {
        {50, "00008/23", D(2023, 12, 1), "0001/23", D(2023, 12, 2)}, // another date there
        {51, "00009/23", D(2023, 12, 5), "0002/23", D(2023, 12, 5)}, // another contract there
        {52, "00010/23", D(2023, 12, 6), "0001/23", D(2023, 12, 6)}, // the same term
    };
    for (const auto &a : aditivos) {
        Aditivo(*m_atual, a.pk, "0001/23", a.termo, a.dtlan, {});
        Aditivo(*m_anterior, a.pk, a.contratoAnt, a.termo, a.dtlanAnt, {{"CODTCE", QString::number(a.pk)}});
    }

    TDMColareImportaChaves dm(Opcoes(QString())); // every entity
    dm.ListarRegistros();
    EXPECT_EQ(Situacoes(dm.mtLicitacaoFase1, {"EMPRESA", "PROCLIC"}),
              QStringList({"12 000001/23: Incorreta S", "12 000002/23: Correta N",
                           "12 000042/23: Incorreta S", "13 000004/23: Incorreta S"}));
    EXPECT_EQ(Situacoes(dm.mtContratoAditivo, {"CONTRATO", "TERMO"}),
              QStringList({"0001/23 00001/23: Incorreta S", "0001/23 00002/23: Correta N",
                           "0001/23 00010/23: Incorreta S"}));
}

} // namespace

namespace {

// "Validar" takes a value only from the same entity's process of that number, and only a value that is
// not blank there.
TEST_F(ImportaChavesTest, ValidarTakesOnlyTheSameEntitysProcessAndNoBlankValue) {
    Inserir(*m_atual, "CADLIC",
            {{"DB", kDb},
             {"PK_CADLIC", 1060},
             {"NUMLIC", 60},
             {"EMPRESA", 12},
             {"PROCLIC", "000060/23"},
             {"ANO", "2023"},
             {"CODMOD", 1}});
    Inserir(*m_anterior, "CADLIC",
            {{"DB", kDb},
             {"PK_CADLIC", 5060},
             {"NUMLIC", 560},
             {"EMPRESA", 13},
             {"PROCLIC", "000060/23"},
             {"ANO", "2023"},
             {"CODMOD", 1},
             {"CODTCE", "OUTRA-ENTIDADE"},
             {"ENVIOTCE", "L1"},
             {"AUTORIZACAO_TCE", "AUT-13"}});
    Inserir(*m_atual, "CADLIC",
            {{"DB", kDb},
             {"PK_CADLIC", 1061},
             {"NUMLIC", 61},
             {"EMPRESA", 12},
             {"PROCLIC", "000061/23"},
             {"ANO", "2023"},
             {"CODMOD", 1}});
    Inserir(*m_anterior, "CADLIC",
            {{"DB", kDb},
             {"PK_CADLIC", 5061},
             {"NUMLIC", 561},
             {"EMPRESA", 12},
             {"PROCLIC", "000061/23"},
             {"ANO", "2023"},
             {"CODMOD", 1},
             {"CODTCE", "   "},
             {"AUTORIZACAO_TCE", "AUT-61"}});
    TDMColareImportaChaves dm(Opcoes(QString())); // every entity
    dm.Importa_DADOS_CADLIC_ANT({});
    const auto colunas = [&](int numlic) {
        QStringList r;
        m_atual->ForEachRow(
            "SELECT AUTORIZACAO_TCE, CODTCE, ENVIOTCE FROM CADLIC WHERE NUMLIC = :N", {{"N", numlic}},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &v) {
                for (const QVariant &x : v)
                    r << (x.isNull() ? "-" : "[" + x.toString() + "]");
            });
        return r.join(' ');
    };
    EXPECT_EQ(colunas(60), "- - -") << "the process of the same number is another entity's";
    EXPECT_EQ(colunas(61), "[AUT-61] - -") << "a blank id there leaves the id here empty";
}

} // namespace
