// The main data module on databases built from db/, with a suite INI file in a temporary folder.
#include "CoreFixtures.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/utils/Rotinas.h"
#include "support/VerificacoesCadastroFalso.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Exercises the main data module against suite databases, once for each back end in kBackends. A
// typical test seeds the client row through amb, writes INI or CONFIG_QUVA settings, takes a
// module from NovoDM and then opens one of its connections, so settings have to be in place before
// that opening. A second connection from amb.Conectar plays another desk or looks at the rows from
// outside the module. Dialogs are caught by TRecordingDialogService, which lets the tests compare
// their texts. The two tests at the end take no back end and check the filter fragments and the
// module's static parts.
class DMTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    DMTest() : amb(GetParam()) {}
    // Reads a variable of the connection's own session. Firebird gives NULL for a variable that
    // was not set, which becomes an empty string here, so a missing variable fails the comparison
    // instead of raising an error.
    QString Contexto(TFDConnection &c, const char *nome) {
        return c.ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', :N) FROM RDB$DATABASE", {{"N", nome}})
            .toString();
    }
    TAmbienteQUVA amb;
};

TEST_P(DMTest, OpensTheDatabaseOfTheIniFilesExercise) {
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    EXPECT_FALSE(dm->Conexao.Connected()); // nothing is touched at creation
    // The login carries blanks on both sides and is set before the connection opens; USUARIO in
    // the session context below must hold it trimmed.
    dm->setQUVA_Login("  joao.contador ");
    dm->Conexao.Open();
    // Both sides go through canonicalFilePath, so a temporary folder reached through a symbolic
    // link does not make two equal paths look different.
    EXPECT_EQ(QFileInfo(dm->Conexao.Params().Database).canonicalFilePath(),
              QFileInfo(amb.Arquivo(TSuiteDatabase::Contabil, 2026)).canonicalFilePath());
    EXPECT_TRUE(TfrmAppException::Instalado());
    EXPECT_EQ(Contexto(dm->Conexao, "SESSION_LOG"), "S");
    EXPECT_EQ(Contexto(dm->Conexao, "USUARIO"), "joao.contador");
    dm->qrCliente.Open();
    EXPECT_EQ(dm->qrCliente.FieldByName("MEXER").AsString(), "2026");
    EXPECT_EQ(dm->qrCliente.FieldByName("EST").AsString(), "GO");

    // The year is read again at each connection.
    amb.SemearCliente(18700, 2025);
    // The same module is kept and just the INI file changes. The query is closed before its
    // connection, and both are opened again, so the 2025 below can come from nowhere but the newly
    // chosen database.
    TIniFile(amb.CaminhoIni()).WriteString("QUVA", "Ano", "2025");
    dm->qrCliente.Close();
    dm->Conexao.Close();
    dm->Conexao.Open();
    dm->qrCliente.Open();
    EXPECT_EQ(dm->qrCliente.FieldByName("MEXER").AsString(), "2025");
}

TEST_P(DMTest, PasswordNeverAppearsInConnectionErrors) {
    QTemporaryDir vazia;
    // Entries are written as section|key|value. The data folder exists but is empty, so the open
    // fails on the missing QUVA2026.FDB while a recognisable password is in the settings.
    amb.EscreverIni({"QUVA|Dados|" + vazia.path(), "QUVA|Senha|n40-mostrar"});
    auto dm = amb.NovoDM();
    TRecordingDialogService::TScope dlg;
    // Executar returns false because the call threw, and the handler has already turned the
    // exception into the one dialog checked below.
    EXPECT_FALSE(TfrmAppException::Executar([&] { dm->Conexao.Open(); }));
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_TRUE(dlg->Last().Text.contains("QUVA2026.FDB")) << dlg->Last().Text.toStdString();
    EXPECT_FALSE(dlg->Last().Text.contains("n40-mostrar"));
    EXPECT_EQ(dm->Conexao.Params().Password, "n40-mostrar"); // it is still used to connect
}

TEST_P(DMTest, PreviousExerciseAndChartOfAccountsConnections) {
    // The client is seeded in the 2025 database, the year before the module's 2026 exercise, so
    // reading 2025 through ConexaoAnt shows that the year was lowered by one.
    amb.SemearCliente(18700, 2025);
    auto dm = amb.NovoDM();
    EXPECT_EQ(dm->ConexaoAnt.ExecSQLScalar("SELECT MEXER FROM CADCLI").toString(),
              "2025"); // opened on first use
    dm->ConexaoPCASP.Open();
    EXPECT_EQ(QFileInfo(dm->ConexaoPCASP.Params().Database).canonicalFilePath(),
              QFileInfo(amb.Arquivo(TSuiteDatabase::PCASP)).canonicalFilePath());
}

TEST_P(DMTest, MissingChartOfAccountsDatabaseIsFatal) {
    QTemporaryDir vazia;
    // TabDef points at an empty folder, so TCE_PCASP.FDB cannot be found there.
    amb.EscreverIni({"QUVA|TabDef|" + vazia.path()});
    auto dm = amb.NovoDM();
    int finalizou = 0;
    // Takes the place of ending the program, which would end the test run too; the counter shows
    // that the end was asked for exactly once.
    TDM::SetFinalizarAplicacao([&] { ++finalizou; });
    TRecordingDialogService::TScope dlg;
    // EAbort stops the caller after the message was shown. The application handler shows nothing
    // for an EAbort, so the user does not get a second dialog.
    EXPECT_THROW(dm->ConexaoPCASP.Open(), EAbort);
    // The hook is static and the lambda refers to a local variable, so it is cleared before the
    // ASSERT below, which may leave the test early.
    TDM::SetFinalizarAplicacao({});
    EXPECT_FALSE(dm->ConexaoPCASP.Connected());
    EXPECT_EQ(finalizou, 1);
    ASSERT_EQ(dlg->Count(), 1);
    const QString arquivo = QDir(vazia.path()).filePath("TCE_PCASP.FDB");
    EXPECT_EQ(dlg->Last().Title, "Erro na Base de Dados");
    EXPECT_EQ(dlg->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(dlg->Last().Text,
              QString::fromUtf8("Base de Dados do PCASP (") + arquivo +
                  QString::fromUtf8(") não encontrada na pasta TABDEF!!! O Sistema será finalizado."));
}

TEST_P(DMTest, PayrollConnectionFromIntegrationSettingsElseTheIniElseAMessage) {
    amb.SemearCliente();
    {
        // With neither a CONFIG_QUVA row nor an INI section, the open is aborted with a message
        // naming the INI section to fill in. The inner block ends this module before the settings
        // change.
        auto dm = amb.NovoDM();
        TRecordingDialogService::TScope dlg;
        EXPECT_THROW(dm->ConexaoTasmor.Open(), EAbort);
        ASSERT_EQ(dlg->Count(), 1);
        EXPECT_TRUE(dlg->Last().Text.contains("INTEGRACAO_Tasmor_7")) << dlg->Last().Text.toStdString();
    }
    const QString tasmor = amb.Arquivo(TSuiteDatabase::Tasmor);
    // Only the path and the password are given; the user is left out on purpose, and SYSDBA is
    // expected in its place below.
    amb.EscreverIni({"INTEGRACAO_Tasmor_7|BaseDados|" + tasmor, "INTEGRACAO_Tasmor_7|Senha|n40-mostrar"});
    {
        auto dm = amb.NovoDM();
        dm->ConexaoTasmor.Open();
        EXPECT_EQ(dm->ConexaoTasmor.Params().Database, tasmor);
        EXPECT_EQ(dm->ConexaoTasmor.Params().User, "SYSDBA");
    }
    // The accounting database's settings win over the INI file.
    amb.EscreverIni({"INTEGRACAO_Tasmor_7|BaseDados|/nao/existe/Tasmor.FDB"});
    // The INI path now leads nowhere and the table holds the right one, so a successful open
    // proves which of the two was used. In the table the module name is upper case and lacks the
    // _7 that the INI section has.
    auto c = amb.Conectar();
    c->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'INTEGRACAO_TASMOR', "
               "'BASEDADOS', :V)",
               {{"V", tasmor}});
    auto dm = amb.NovoDM();
    dm->ConexaoTasmor.Open();
    EXPECT_EQ(dm->ConexaoTasmor.Params().Database, tasmor);
}

// The integration settings' port with letters is told; it is not replaced by 3050 in silence.
TEST_P(DMTest, APayrollPortWithLettersInTheIntegrationSettingsIsTold) {
    amb.SemearCliente();
    auto c = amb.Conectar();
    c->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'INTEGRACAO_TASMOR', "
               "'BASEDADOS', :V)",
               {{"V", amb.Arquivo(TSuiteDatabase::Tasmor)}});
    // The port has the letter O between 3 and 51 and a blank on each side. The message expected
    // below quotes it trimmed, as \"3O51\", so the user sees the text that was refused.
    c->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'INTEGRACAO_TASMOR', "
               "'PORTA', ' 3O51 ')");
    auto dm = amb.NovoDM();
    TRecordingDialogService::TScope dlg;
    // The port is refused before a connection is made: the call aborts, the connection stays
    // closed and a single dialog tells why.
    EXPECT_THROW(dm->ConexaoTasmor.Open(), EAbort);
    EXPECT_FALSE(dm->ConexaoTasmor.Connected());
    ASSERT_EQ(dlg->Count(), 1);
    EXPECT_EQ(dlg->Last().Text, QString::fromUtf8("A porta \"3O51\" da configuração de integração com o sistema de "
                                                  "folha de pagamento (Tasmor) não é válida: informe um número "
                                                  "de 1 a 65535."));
}

// A local payroll database named without its folder, as the integration settings may name it, is the
// one in the suite's data folder, wherever the program was started from; a path keeps its folder.
TEST_P(DMTest, APayrollDatabaseNamedWithoutFolderIsTheOneInTheDataFolder) {
    amb.SemearCliente();
    const QString tasmor = amb.Arquivo(TSuiteDatabase::Tasmor);
    // A precondition of the test: the payroll file must sit directly in the data folder, or
    // storing its bare name would prove nothing about where it is looked up.
    ASSERT_EQ(QFileInfo(tasmor).absolutePath(), QFileInfo(amb.Pasta()).absoluteFilePath()) << tasmor.toStdString();
    auto c = amb.Conectar();
    c->ExecSQL("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'INTEGRACAO_TASMOR', "
               "'BASEDADOS', :V)",
               {{"V", QFileInfo(tasmor).fileName()}});
    {
        auto dm = amb.NovoDM();
        dm->ConexaoTasmor.Open();
        // canonicalFilePath is empty for a file that does not exist, so a name left relative to
        // another working folder would fail this comparison.
        EXPECT_EQ(QFileInfo(dm->ConexaoTasmor.Params().Database).canonicalFilePath(),
                  QFileInfo(tasmor).canonicalFilePath());
    }
    // Now the setting has a folder, although a wrong one. A file of the same name does exist in
    // the data folder, so a module that dropped the path would connect.
    c->ExecSQL("UPDATE CONFIG_QUVA SET VALOR = '/nao/existe/Tasmor.FDB' WHERE MODULO = 'INTEGRACAO_TASMOR'");
    auto dm = amb.NovoDM();
    // The kind of exception does not matter here. What counts is that Params still holds the path
    // exactly as stored after the failed open.
    EXPECT_ANY_THROW(dm->ConexaoTasmor.Open());
    EXPECT_EQ(dm->ConexaoTasmor.Params().Database, "/nao/existe/Tasmor.FDB");
}

TEST_P(DMTest, ClientRecordEntityFollowsTheScriptLevel) {
    // Script level 15343 is the last one treated as having no entity: DB is -1 and FiltraDB gives
    // an empty text, which leaves a statement without an entity condition. At 15344, one level up,
    // the entity is 1 and the condition appears.
    amb.SemearCliente(15343);
    auto dm = amb.NovoDM();
    EXPECT_EQ(dm->CadCli().DB(), -1);
    EXPECT_EQ(dm->CadCli().FiltraDB("A", "AND"), "");
    EXPECT_EQ(dm->CadCli().FEstado, "GO");
    EXPECT_EQ(dm->CadCli().FCidade, QString::fromUtf8("GOIÂNIA"));
    amb.SemearCliente(15344);
    // The row was seeded again behind the module's back, so the record is read anew on the same
    // module before it is checked.
    dm->LerCliente();
    EXPECT_EQ(dm->CadCli().DB(), 1);
    EXPECT_EQ(dm->CadCli().FiltraDB("A", "AND"), "  AND A.DB = 1 ");

    // New rows of any client dataset get the client record's entity.
    TClientDataSet cds;
    cds.AddFieldDef("PK_X", TFieldType::ftInteger);
    cds.AddFieldDef("DB", TFieldType::ftInteger);
    cds.CreateDataSet();
    cds.Append();
    // The dataset is not linked to the module or to a connection, and no value was set: Append
    // alone filled DB with the client record's entity.
    EXPECT_EQ(cds.FieldByName("DB").AsInteger(), 1);
    // Drops the row still being inserted, which was needed just to see its initial values.
    cds.Cancel();
}

TEST_P(DMTest, DocumentStoreRoundTrip) {
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    TClientDataSet cds;
    cds.AddFieldDef("CARGO", TFieldType::ftString, 40);
    cds.AddFieldDef("NOME", TFieldType::ftString, 60);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CARGO").SetAsString("Prefeito");
    cds.FieldByName("NOME").SetAsString(QString::fromUtf8("José Antônio"));
    cds.Post();
    // Turns the posted row from a pending insert into plain data, so the dataset is saved without
    // a change log.
    cds.MergeChangeLog();

    TRecordingDialogService::TScope dlg;
    // The document's key is the file name without its folder, in upper case. This path, the bare
    // upper-case name and the Windows path with backslashes used below therefore all lead to the
    // row ASSINATURA_RELATORIO.XML.
    const QString nome = "/qualquer/pasta/assinatura_relatorio.xml";
    EXPECT_FALSE(dm->XML_DB_EXISTE(nome));
    // The third argument asks for the success message. The next save leaves it out, and the dialog
    // count stays at 1.
    EXPECT_TRUE(dm->SAVE_XML_DB(cds, nome, true));
    EXPECT_EQ(dlg->Last().Text, "Dados Salvos com Sucesso!");
    EXPECT_TRUE(dm->SAVE_XML_DB(cds, "ASSINATURA_RELATORIO.XML")); // replaces the same row
    EXPECT_EQ(dlg->Count(), 1);
    EXPECT_EQ(
        dm->Conexao
            .ExecSQLScalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'ASSINATURA_RELATORIO.XML'")
            .toInt(),
        1);
    EXPECT_TRUE(dm->XML_DB_EXISTE("C:\\Outra\\Assinatura_Relatorio.xml"));
    EXPECT_FALSE(dm->XML_DB_EXISTE(nome, true)); // not in the previous exercise's database

    TClientDataSet lido;
    // The target dataset has no fields defined: both its structure and its row come from the
    // stored document.
    dm->LOAD_XML_DB(lido, nome);
    ASSERT_TRUE(lido.Active());
    ASSERT_EQ(lido.RecordCount(), 1);
    EXPECT_EQ(lido.FieldByName("NOME").AsString(), QString::fromUtf8("José Antônio"));

    EXPECT_TRUE(dm->XML_DB_DELETE(nome));
    EXPECT_FALSE(dm->XML_DB_EXISTE(nome));
    dm->LOAD_XML_DB(lido, nome); // no row: the dataset stays as it was
    EXPECT_EQ(lido.RecordCount(), 1);

    // A failing save reports the error.
    dm->Conexao.ExecDirect("ALTER TABLE XMLFORFILES DROP ARQUIVO");
    // With the ARQUIVO column gone the write fails in the engine. The save answers false and shows
    // its own message; the exception does not reach the caller.
    EXPECT_FALSE(dm->SAVE_XML_DB(cds, nome, true));
    EXPECT_EQ(dlg->Last().Text, "Erro ao salvar os dados!");
}

TEST_P(DMTest, DiskFileIsImportedOnceAndRenamedInItsFolder) {
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    QTemporaryDir pasta;
    TClientDataSet cds;
    cds.AddFieldDef("CONTA", TFieldType::ftString, 20);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CONTA").SetAsString("1.1.1");
    cds.Post();
    const QString caminho = QDir(pasta.path()).filePath("APC2026.xml");
    cds.SaveToFile(caminho);

    // This is more than a lookup. Given the path of a file on disk, it stores the contents in
    // XMLFORFILES, renames the file with the _IMPORTADO_ prefix in the same folder and answers
    // true.
    EXPECT_TRUE(dm->XML_DB_EXISTE(caminho));
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_TRUE(QFileInfo::exists(QDir(pasta.path()).filePath("_IMPORTADO_APC2026.xml")));
    EXPECT_TRUE(dm->XML_DB_EXISTE(caminho)); // no disk file now; the row is still there
    // The key is the file name in upper case, and the second call above added no second row.
    EXPECT_EQ(dm->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'APC2026.XML'")
                  .toInt(),
              1);
    TClientDataSet lido;
    dm->LOAD_XML_DB(lido, caminho);
    ASSERT_EQ(lido.RecordCount(), 1);
    EXPECT_EQ(lido.FieldByName("CONTA").AsString(), "1.1.1");
}

TEST_P(DMTest, JournalLocksOfEntitiesAreBound) {
    amb.SemearCliente();
    auto c = amb.Conectar();
    // The three entities cover the cases of a new lock at 30/06/2026: entity 1 has an earlier
    // date, entity 2 has none and entity 3 has a later one.
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO, TRAVA) VALUES (1, 1, 'PREFEITURA', "
               "'2026-03-31', NULL)");
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO, TRAVA) VALUES (1, 2, 'CAMARA', NULL, "
               "'2026-01-31')");
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO, TRAVA) VALUES (1, 3, 'FUNDO', "
               "'2026-12-31', NULL)");
    auto dm = amb.NovoDM();
    // The column name is put into the text because SQL cannot bind a name, while the entity is a
    // parameter. A NULL date comes back as an invalid QDate, which the isValid checks below rely
    // on.
    auto trava = [&](int e, const char *col) {
        return dm->Conexao
            .ExecSQLScalar(QString("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = :E").arg(col), {{"E", e}})
            .toDate();
    };

    // TDO acts on TRAVADIARIO and TRA on TRAVA. The list may have blanks after its commas, and the
    // date is day/month/year.
    dm->GravarTravaEntidade("TDO", "1, 2,3", "30/06/2026");
    EXPECT_EQ(trava(1, "TRAVADIARIO"), QDate(2026, 6, 30));  // an earlier lock moves forward
    EXPECT_EQ(trava(2, "TRAVADIARIO"), QDate(2026, 6, 30));  // an empty lock counts as the earliest
    EXPECT_EQ(trava(3, "TRAVADIARIO"), QDate(2026, 12, 31)); // a later lock stays
    dm->GravarTravaEntidade("TRA", "2", "");                 // empty date: nothing
    EXPECT_EQ(trava(2, "TRAVA"), QDate(2026, 1, 31));
    dm->GravarTravaEntidade("TRA", "2", "28/02/2026");
    EXPECT_EQ(trava(2, "TRAVA"), QDate(2026, 2, 28));

    // Lifting sets the date to NULL for the listed entities; entity 2 is not in the list and keeps
    // its lock.
    dm->LiberarTravaEntidade("TDO", "1,3");
    EXPECT_FALSE(trava(1, "TRAVADIARIO").isValid());
    EXPECT_FALSE(trava(3, "TRAVADIARIO").isValid());
    EXPECT_EQ(trava(2, "TRAVADIARIO"), QDate(2026, 6, 30));
    dm->LiberarTravaEntidade("XYZ", "2"); // other kinds do nothing
    EXPECT_EQ(trava(2, "TRAVA"), QDate(2026, 2, 28));

    // A subquery, a second statement, an empty list and an empty item between commas. The whole
    // list must be made of entity codes: in \"1,,2\" the valid 1 and 2 do not save it.
    for (const char *ruim : {"(SELECT EMPRESA FROM TABEMPRESA)", "1; DELETE FROM TABEMPRESA", "", "1,,2"}) {
        try {
            dm->LiberarTravaEntidade("TRA", ruim);
            ADD_FAILURE() << "accepted: " << ruim;
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Entidade inválida")))
                << e.Message().toStdString();
        }
    }
    // All three rows are still there, so the DELETE inside the refused text was not run.
    EXPECT_EQ(dm->Conexao.ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA").toInt(), 3);
    // February has no 31st. A date that does not exist raises an error, unlike an empty one, which
    // is accepted and changes nothing.
    EXPECT_THROW(dm->GravarTravaEntidade("TDO", "1", "31/02/2026"), EZuvError);
}

// The journal locks of every entity, "1=2026-03-31,2=-".
QString TravasDiario(TFDConnection &c) {
    // LIST joins the rows in the order they reach it, hence the ordered inner query. COALESCE
    // turns a missing date into '-', because a NULL item would be left out of the list and its
    // entity would vanish from the result.
    return c
        .ExecSQLScalar("SELECT LIST(EMPRESA || '=' || COALESCE(CAST(TRAVADIARIO AS VARCHAR(10)), '-')) "
                       "FROM (SELECT EMPRESA, TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA)")
        .toString();
}

TEST_P(DMTest, AJournalLockOfSeveralEntitiesIsWrittenWholeOrNotAtAll) {
    amb.SemearCliente();
    // The locks are read through this second connection, which sees what was committed and not
    // what the module may still hold in an open transaction.
    auto c = amb.Conectar();
    c->ExecSQL(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 1, 'PREFEITURA', '2026-03-31')");
    c->ExecSQL(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 2, 'CAMARA', '2026-03-31')");
    // the second entity's row refuses any change
    c->ExecDirect("CREATE EXCEPTION E_TRAVA_RECUSADA 'trava recusada'");
    // The trigger lets entity 1 through and fails on entity 2, so with the list \"1,2\" the error
    // comes when part of the work may already be done.
    c->ExecDirect("CREATE TRIGGER TABEMPRESA_RECUSA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 10 AS "
                  "BEGIN IF (NEW.EMPRESA = 2) THEN EXCEPTION E_TRAVA_RECUSADA; END");
    auto dm = amb.NovoDM();
    const auto travas = [&] { return TravasDiario(*c); };
    EXPECT_THROW(dm->GravarTravaEntidade("TDO", "1,2", "30/06/2026"), EZuvError);
    EXPECT_EQ(travas(), "1=2026-03-31,2=2026-03-31") << "the first entity's lock was kept alone";
    EXPECT_THROW(dm->LiberarTravaEntidade("TDO", "1,2"), EZuvError);
    EXPECT_EQ(travas(), "1=2026-03-31,2=2026-03-31");
    // After the failures the module's connection must not be left inside a transaction, or later
    // work would join it unnoticed.
    EXPECT_FALSE(dm->Conexao.InTransaction());
    // without the refusal both move together
    c->ExecDirect("DROP TRIGGER TABEMPRESA_RECUSA");
    dm->GravarTravaEntidade("TDO", "1,2", "30/06/2026");
    EXPECT_EQ(travas(), "1=2026-06-30,2=2026-06-30");
    // The list is given in reverse here; the order of the entities makes no difference to the
    // result.
    dm->LiberarTravaEntidade("TDO", "2,1");
    EXPECT_EQ(travas(), "1=-,2=-");
}

// The lock lifted for a block is put back with each entity's own date when the block ends, by an
// exception or a lost attachment as well; a later lock another desk wrote meanwhile stays.
TEST_P(DMTest, ALiftedJournalLockIsAlwaysPutBack) {
    amb.SemearCliente();
    auto c = amb.Conectar();
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 1, 'PREFEITURA', "
               "'2026-03-31')");
    c->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 2, 'CAMARA', NULL)");
    c->ExecSQL(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 3, 'FUNDO', '2026-05-31')");
    auto dm = amb.NovoDM();
    const auto travas = [&] { return TravasDiario(*c); };
    const QString antes = QStringLiteral("1=2026-03-31,2=-,3=2026-05-31");
    // an exception inside the block
    try {
        // The constructor remembers each listed entity's date and lifts the locks; the destructor
        // puts the dates back. Entity 2 had none, so it must come back empty and not with a
        // neighbour's date.
        TTravaEntidadeLiberada trava(*dm, "TDO", "1,2,3");
        // Another connection already sees the lifted locks, so the lift is committed. A rollback
        // could not undo it, and the dates have to be written again.
        EXPECT_EQ(travas(), "1=-,2=-,3=-");
        // Unwinding destroys the guard before the catch block runs, so the dates are back by the
        // time they are compared.
        throw EZuvError("falhou");
    } catch (const EZuvError &) {
    }
    EXPECT_EQ(travas(), antes);
    EXPECT_FALSE(dm->Conexao.InTransaction());
    // the attachment lost inside the block: the lock goes back through a new one
    {
        TTravaEntidadeLiberada trava(*dm, "TDO", "1,3");
        // The check that follows goes through c, which leaves the module's broken connection to be
        // met by the guard's destructor.
        dm->Conexao.SimulateLostAttachment(TLossPoint::Statement);
        EXPECT_EQ(travas(), "1=-,2=-,3=-");
    }
    EXPECT_EQ(travas(), antes);
    // another desk locks entity 3 later while the lock is lifted: its date stays
    {
        // Entity 3 had 2026-05-31 when it was lifted. Another desk then writes 2026-09-30, and
        // since that is later, Restaura keeps it.
        TTravaEntidadeLiberada trava(*dm, "TDO", "3");
        c->ExecSQL("UPDATE TABEMPRESA SET TRAVADIARIO = '2026-09-30' WHERE EMPRESA = 3");
        trava.Restaura();
        EXPECT_EQ(travas(), "1=2026-03-31,2=-,3=2026-09-30");
        c->ExecSQL("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 1");
    } // restored once only
    EXPECT_EQ(travas(), "1=-,2=-,3=2026-09-30");
    // a refused lift changes nothing and leaves nothing to put back
    EXPECT_THROW(TTravaEntidadeLiberada(*dm, "TDO", "1; DELETE FROM TABEMPRESA"), EZuvError);
    // The constructor threw, so there is no object and no destructor runs. The row count shows
    // that the refused text was not executed.
    EXPECT_EQ(c->ExecSQLScalar("SELECT COUNT(*) FROM TABEMPRESA").toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, DMTest, ::testing::ValuesIn(kBackends), NomeBackend);

TEST(CadCliTest, FiltraDBFragments) {
    // For entity 7 the fragment is built as two blanks and the connective when there is one, then
    // a blank, the alias with its dot when there is one, and \"DB = 7 \". The surrounding blanks
    // let it be appended to a statement without joining two words.
    const TCadCli com(7, "", "");
    const struct {
        const char *alias, *tp, *esperado;
    } casos[] = {
        {"", "", " DB = 7 "},
        {"A", "", " A.DB = 7 "},
        {"", "AND", "  AND DB = 7 "},
        {"X", "WHERE", "  WHERE X.DB = 7 "},
        {"  ", "   ", " DB = 7 "},           // blanks count as nothing
        {"A", " and ", "   and  A.DB = 7 "}, // a filled text goes in as given
    };
    for (const auto &c : casos)
        EXPECT_EQ(com.FiltraDB(c.alias, c.tp), c.esperado) << "alias='" << c.alias << "' tp='" << c.tp << "'";
    // Entity -1 means the database has no entity, so the alias and the connective are dropped as
    // well; a lone AND would break the statement. A default record has the same -1.
    const TCadCli sem(-1, "", "");
    EXPECT_EQ(sem.FiltraDB("A", "AND"), "");
    EXPECT_EQ(TCadCli().DB(), -1);
}

TEST(TDMTest, FixedListsCaptionValidatorAndScratchQuery) {
    EXPECT_EQ(TDM::ElementosFolha(), (QStringList{"01", "03", "04", "05", "08", "11"}));
    // The same six codes, quoted and separated by a comma and a blank, the form an SQL IN list
    // takes.
    EXPECT_EQ(TDM::getFiltroElementosFolha(), "'01', '03', '04', '05', '08', '11'");
    EXPECT_EQ(TDM::ShortDateFormat(), "dd/mm/yyyy");

    TDM dm;
    // Creating the module is enough to make it the instance that DM() returns.
    EXPECT_EQ(&DM(), TDM::Instance());
    // A plain QObject will do because the caption is set as a property by name, so no window has
    // to exist.
    QObject janela;
    TDM::CaptionForm(&janela);
    EXPECT_EQ(janela.property("windowTitle").toString(), "ZUV-GO (" + VersaoExecutavel() + ")");

    // The validator: refused without a factory, kept once created, nothing kept when creation fails.
    EXPECT_THROW(dm.clVerificacoesCadastro(), EZuvError);
    int criados = 0;
    bool falhar = true;
    // The first call counts 1 and throws, and nothing is kept. The second counts 2 and its
    // validator is kept, so the third returns the same object without calling the factory.
    TDM::SetFabricaVerificacoesCadastro([&](TDM &) -> std::shared_ptr<IVerificacoesCadastro> {
        ++criados;
        if (falhar)
            throw EZuvError("falhou");
        return std::make_shared<TVerificacoesCadastroFalso>();
    });
    EXPECT_THROW(dm.clVerificacoesCadastro(), EZuvError);
    falhar = false;
    auto v = dm.clVerificacoesCadastro();
    EXPECT_EQ(dm.clVerificacoesCadastro(), v);
    EXPECT_EQ(criados, 2);
    // The factory is static and its lambda refers to local variables, so it must be cleared before
    // they go out of scope.
    TDM::SetFabricaVerificacoesCadastro({});

    // Closing the scratch query clears its filter and index fields.
    dm.CdsAux.AddFieldDef("A", TFieldType::ftString, 5);
    dm.CdsAux.CreateDataSet();
    dm.CdsAux.SetIndexFieldNames("A");
    dm.CdsAux.SetFilter("A = 'x'");
    dm.CdsAux.SetFiltered(true);
    dm.CdsAux.Close();
    EXPECT_EQ(dm.CdsAux.Filter(), "");
    EXPECT_FALSE(dm.CdsAux.Filtered());
    EXPECT_EQ(dm.CdsAux.IndexFieldNames(), "");
    // Closing resets the filter and the index fields but leaves cached updates switched on for the
    // next use.
    EXPECT_TRUE(dm.CdsAux.CachedUpdates());
}

} // namespace
