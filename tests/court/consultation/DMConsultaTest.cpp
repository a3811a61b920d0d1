/*
 * Checks TDMConsulta through its results in the seeded databases. A test first adds or changes
 * rows, then builds the module from Opcoes and either opens a read-only list with AbrirLista or
 * loads an editable set with one of the Carrega calls. Saving tests edit that set in memory, call
 * the matching Salva and read the tables and the audit log back. Rows must be in place before the
 * list is opened or loaded, and the recorded dialogs are cleared just before a step whose messages
 * are counted. Helpers at the top walk a data set or place its cursor.
 */
#include "ConsultaFixture.h"

#include "court/client/consultation/RegrasConsulta.h"
#include "foundation/core/DM.h"

namespace {

// Walks the set in its own order and under its current filter, so comparing the result checks row
// order too; tests that do not care about order sort it first. The cursor ends past the last row,
// so callers move it again before reading fields.
QStringList Coluna(TClientDataSet &ds, const QString &campo) {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r << ds.FieldByName(campo).AsString().trimmed();
    return r;
}

// Leaves the cursor on the first matching row, and the field reads that follow depend on it.
// Callers wrap it in ASSERT_TRUE because after a failed search those reads would concern the wrong
// row.
bool IrPara(TClientDataSet &ds, const QString &campo, const QString &valor) {
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(campo).AsString().trimmed() == valor)
            return true;
    return false;
}

// Nine fields cut by semicolons. The first three are entity, year and month, the fourth the
// process, the fifth the contract and the eighth the commitment number. An empty field, or month
// 0, sets no limit.
const QString kFiltroMarco = QStringLiteral("12 - PREFEITURA;2025;3;;;;;;");

} // namespace

// Adds nothing to the fixture, so these tests run on its default back end, Soci.
class DMConsultaTest : public ConsultaFixture {};

// Checks the codes derived from the stored texts: modality PREGAO becomes 5 and CONVITE becomes 1,
// and MENOR PRECO GLOBAL becomes criterion 1. Where the bidding gives no text to derive from, the
// code is -1 rather than null.
TEST_F(DMConsultaTest, LicitacoesFase1ComCodigosDerivados) {
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    TFDQuery &q = dm.cdsLicitacoes;
    // The adhesion (carona) and the dispensations are in no phase-1 list.
    EXPECT_EQ(Coluna(q, "PROCLIC"), (QStringList{"000001/25", "000002/25", "000006/25", "000007/25"}));
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000001/25"));
    EXPECT_EQ(q.FieldByName("CODMODALIDADELICITACAO").AsInteger(), 5);
    EXPECT_EQ(q.FieldByName("CRITERIOJULGAMENTO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CODREGIMEEXECUCAO").AsInteger(), -1);
    EXPECT_EQ(q.FieldByName("PROCESSOPORLOTE").AsString(), "TRUE");
    EXPECT_EQ(q.FieldByName("ENVIOU_TCE").AsString(), "Enviado");
    EXPECT_EQ(q.FieldByName("ID_COLARE").AsString().trimmed(), "ABC-1");
    EXPECT_EQ(q.FieldByName("MES").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("ENVIOU_TCE").DisplayLabel(), "Situação");
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000002/25"));
    EXPECT_EQ(q.FieldByName("CODMODALIDADELICITACAO").AsInteger(), 1);
    // Bidding 102 has no DISCR7, so there is no criterion to translate.
    EXPECT_EQ(q.FieldByName("CRITERIOJULGAMENTO").AsInteger(), -1);
    // The court key K2 is enough for this state, although the bidding has no send date.
    EXPECT_EQ(q.FieldByName("ENVIOU_TCE").AsString(), "Enviado");
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000006/25"));
    EXPECT_EQ(q.FieldByName("ENVIOU_TCE").AsString(), "Não Enviado");

    // "Enviados" hides the rows without a send date, even with a key.
    q.SetFilter(RegrasConsulta::MontaFiltro({0, 1, {}, {}, {}, "2025", "12"}, q.FieldNames()));
    q.SetFiltered(true);
    EXPECT_EQ(Coluna(q, "PROCLIC"), QStringList{"000001/25"});
}

// Neither added bidding finds a MODLICANO row, so a list that required that match would lose them
// both.
TEST_F(DMConsultaTest, LicitacaoRecemEnviadaSemAnoDaModalidadeApareceNaLista) {
    // A bidding just sent from the court window carries no year of its modality (ANOMOD null):
    // it is still a phase-1 bidding of the list, with its key and its state.
    Lic(108, 8, 12, "000008/25", 1, "PP01", D(2025, 3, 25),
        {{"ANOMOD", QVariant()},
         {"DISCR", "MERENDA ESCOLAR"},
         {"CODTCE", "NOVO-8"},
         {"ENVIOTCE", "L2"},
         {"DTENVIO_TCE", D(2025, 3, 26)},
         {"DTENV", D(2025, 3, 26)}});
    // Another whose modality year names no row of MODLICANO.
    Lic(109, 9, 12, "000009/25", 3, "CCO2", D(2025, 3, 27), {{"ANOMOD", "1999"}});
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    TFDQuery &q = dm.cdsLicitacoes;
    // The four seeded phase-1 biddings plus the two added above, in process order.
    EXPECT_EQ(Coluna(q, "PROCLIC"),
              (QStringList{"000001/25", "000002/25", "000006/25", "000007/25", "000008/25", "000009/25"}));
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000008/25"));
    EXPECT_EQ(q.FieldByName("ID_COLARE").AsString().trimmed(), "NOVO-8");
    EXPECT_EQ(q.FieldByName("ENVIOU_TCE").AsString(), "Enviado");
    EXPECT_EQ(q.FieldByName("OBJETO").AsString().trimmed(), "MERENDA ESCOLAR");
    // The modality code comes from CODMOD 1 alone; the missing modality year does not turn it into
    // -1.
    EXPECT_EQ(q.FieldByName("CODMODALIDADELICITACAO").AsInteger(), 5);

    // The second value, 1, picks the sent biddings; the last two limit year and entity. 108 passes
    // because it has a send date, while 102 and 109 have none.
    q.SetFilter(RegrasConsulta::MontaFiltro({0, 1, {}, {}, {}, "2025", "12"}, q.FieldNames()));
    q.SetFiltered(true);
    EXPECT_EQ(Coluna(q, "PROCLIC"), (QStringList{"000001/25", "000008/25"}));
}

// Opens several lists on one module. Each fills its own data set, so the references taken to
// earlier ones stay usable while later lists are opened.
TEST_F(DMConsultaTest, DispensasERescisoes) {
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Dispensa);
    TFDQuery &d = dm.cdsDispensa;
    EXPECT_EQ(Coluna(d, "PROCLIC"), (QStringList{"000004/25", "000005/25"}));
    ASSERT_TRUE(IrPara(d, "PROCLIC", "000004/25"));
    // From "inciso xxvi": the numeral is understood although it is in small letters.
    EXPECT_EQ(d.FieldByName("CODTIPOPROCESSO").AsInteger(), 30);
    ASSERT_TRUE(IrPara(d, "PROCLIC", "000005/25"));
    // Inciso VI has no type of its own here, and the row is listed all the same.
    EXPECT_EQ(d.FieldByName("CODTIPOPROCESSO").AsInteger(), -1);
    // The column is still in the set, since the process type is derived from its text, but the
    // grid does not show it.
    EXPECT_FALSE(d.FieldByName("ARTIGO_INCISO").Visible());

    dm.AbrirLista(TListaConsulta::Rescisao);
    TFDQuery &r = dm.cdsVisualizaRescisao;
    // Contract 201 alone qualifies: it has a cancellation date, kind 2 and a "00000/00" row
    // described as cancelled. Contract 202 has none of these.
    ASSERT_EQ(r.RecordCount(), 1);
    // The stored numbers become numerals in the legal text: reason 4 gives inciso IV and kind 2
    // gives inciso II.
    EXPECT_EQ(r.FieldByName("MOTIVO_RESCISAO").AsString(), "Art. 78, inciso IV, Lei 8.666/93");
    EXPECT_EQ(r.FieldByName("TIPO_RESCISAO").AsString(), "Art. 79, inciso II, Lei 8.666/93 (amigável)");
    EXPECT_EQ(r.FieldByName("ENVIOU_TCE").AsString(), "Enviado");

    dm.AbrirLista(TListaConsulta::Aditivo); // the "00000/00" term is no amendment
    EXPECT_EQ(dm.cdsAditivo.RecordCount(), 0);
    for (TListaConsulta l : {TListaConsulta::Licitacoes2, TListaConsulta::Contrato, TListaConsulta::Pedido})
        EXPECT_NO_THROW(dm.AbrirLista(l));
    QStringList contratos = Coluna(dm.cdsContrato, "CONTRATO");
    // The check is about which contracts appear, not their order.
    contratos.sort();
    EXPECT_EQ(contratos, (QStringList{"0001/25", "0002/25"}));
}

// Follows the report from the opened list to the text of the exported PDF. AbrirLista comes first
// because the report prints the rows of the list's data set.
TEST_F(DMConsultaTest, RelatorioFase1EmPdf) {
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    auto r = dm.Relatorio(TListaConsulta::Licitacoes);
    EXPECT_EQ(r->Name(), "Rel_Lic_Fase_1");
    EXPECT_EQ(r->PageSetup().Orientation, QPageLayout::Landscape);
    // Written to the folder of the test databases, beside the ini file.
    const QString pdf = QDir(m_dbs.Folder()).filePath("fase1.pdf");
    r->ExportPdf(pdf);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Situação da Licitação - Fase 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("PREFEITURA MUNICIPAL DE VILA NOVA"));
    EXPECT_TRUE(texto.contains("RUA DAS FLORES, 10"));
    EXPECT_TRUE(texto.contains("01.234.567/0001-89"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Exercício: 2026")));
    // The page total must be resolved in the output; four biddings fit on one page.
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1 de 1")));
    EXPECT_TRUE(texto.contains("AQUISICAO DE MEDICAMENTOS"));
    EXPECT_TRUE(texto.contains("Data:"));
    // Exactly one occurrence each: a missing bidding and one printed twice both fail.
    for (const char *proc : {"000001/25", "000002/25", "000006/25", "000007/25"})
        EXPECT_EQ(texto.count(QString::fromLatin1(proc)), 1) << proc;
    // The report prints the list as filtered.
    dm.cdsLicitacoes.SetFilter("EMPRESA = 13");
    dm.cdsLicitacoes.SetFiltered(true);
    // The trace text of the prepared report is enough here, so no second PDF has to be written and
    // read.
    const QString trace = dm.Relatorio(TListaConsulta::Licitacoes)->Prepare().TraceText();
    EXPECT_TRUE(trace.contains("000006/25"));
    EXPECT_FALSE(trace.contains("000001/25"));
}

// The previous exercise is the current one minus one: 2026 gives QUVA2025.FDB, in the folder named
// by the ini file. An exercise that is no number falls back to the calendar year minus one.
TEST_F(DMConsultaTest, ConexaoAnteriorApontaParaOExercicioMenosUm) {
    TConsultaOpcoes o = Opcoes();
    TDMConsulta dm(o);
    ASSERT_NO_THROW(dm.ConexaoAnteriorQUVA.Open());
    EXPECT_TRUE(dm.ConexaoAnteriorQUVA.Params().Database.endsWith("QUVA2025.FDB"));
    dm.ConexaoAnteriorQUVA.Close();
    // No number can be read from this, which forces the fallback to today's date.
    o.Exercicio = [] { return QStringLiteral("xx"); };
    TDMConsulta dm2(o);
    // Opening may fail, since a database of the calendar year before this one may not exist. The
    // path is set before the attempt, so it can be checked either way.
    try {
        dm2.ConexaoAnteriorQUVA.Open();
    } catch (const EZuvError &) {
        // that year's database need not exist
    }
    EXPECT_TRUE(dm2.ConexaoAnteriorQUVA.Params().Database.endsWith(
        QStringLiteral("QUVA%1.FDB").arg(QDate::currentDate().year() - 1)));
}

// Loads March of entity 12 and pairs each bidding with the one of the same entity and process in
// the 2025 database.
TEST_F(DMConsultaTest, CarregaLicitacoesDaEntidadeEMesComExercicioAnterior) {
    TDMConsulta dm(Opcoes());
    dm.CarregaLicitacao(kFiltroMarco);
    TClientDataSet &mt = dm.MtLic;
    // Indexed on the previous exercise's match key: db, entity, process.
    EXPECT_EQ(Coluna(mt, "proclic"), (QStringList{"000001/25", "000002/25", "000003/25"}));
    ASSERT_TRUE(IrPara(mt, "proclic", "000001/25"));
    // Last year's entity 13 also has a 000001/25, with key OUTRA; getting OLD-1 proves that the
    // entity takes part in the match.
    EXPECT_EQ(mt.FieldByName("codtce_ant").AsString(), "OLD-1");
    EXPECT_EQ(mt.FieldByName("enviotce_ant").AsString(), "l1");
    EXPECT_EQ(mt.FieldByName("dtenvio_tce_ant").AsDate(), QDate(2024, 12, 2));
    EXPECT_EQ(mt.FieldByName("autorizacao_tce_ant").AsString(), "AUT");
    EXPECT_EQ(mt.FieldByName("codtce").AsString(), "ABC-1");
    ASSERT_TRUE(IrPara(mt, "proclic", "000002/25"));
    EXPECT_EQ(mt.FieldByName("codtce_ant").AsString(), "P2");
    ASSERT_TRUE(IrPara(mt, "proclic", "000003/25"));
    EXPECT_TRUE(mt.FieldByName("codtce_ant").IsNull());
    // Filling the former columns must not count as an edit, or the next save would see changes
    // nobody made.
    EXPECT_EQ(mt.ChangeCount(), 0);
    // Hidden from the user but kept in the set, where the row can still be identified.
    EXPECT_FALSE(mt.FieldByName("PK_CADLIC").Visible());
    EXPECT_EQ(mt.FieldByName("codtce").DisplayLabel(), "CODTCE Ex. Atual");

    // A process typed in part finds the biddings that hold it; a wildcard typed is no wildcard.
    dm.CarregaLicitacao(QStringLiteral(";2025;0;0002/;;;;;"));
    EXPECT_EQ(Coluna(mt, "proclic"), QStringList{"000002/25"});
    // Taken as a plain character, the percent sign occurs in no process number, so nothing is
    // found.
    dm.CarregaLicitacao(QStringLiteral(";2025;0;%;;;;;"));
    EXPECT_EQ(mt.RecordCount(), 0);
    dm.CarregaLicitacao(QStringLiteral(";;;;;;;;"));
    // With no limit at all the seven seeded biddings load, those of both entities and all months.
    EXPECT_EQ(mt.RecordCount(), 7);
}

// Edits two rows of which only one ends in a change to write, then checks the table, the audit row
// and that a repeated save is idle.
TEST_F(DMConsultaTest, SalvaSoALinhaEditadaUmaVezComLog) {
    TDMConsulta dm(Opcoes());
    dm.CarregaLicitacao(kFiltroMarco);
    TClientDataSet &mt = dm.MtLic;
    EXPECT_FALSE(dm.SalvaLicitacao()); // nothing edited
    ASSERT_TRUE(IrPara(mt, "proclic", "000001/25"));
    mt.Edit();
    mt.FieldByName("codtce").SetAsString("NOVA-1");
    // Typed in small letters; the save stores it as a capital.
    mt.FieldByName("enviotce").SetAsString("c");
    mt.Post();
    ASSERT_TRUE(IrPara(mt, "proclic", "000002/25"));
    mt.Edit();
    mt.FieldByName("codtce").SetAsString(""); // a bidding key is never cleared
    mt.Post();

    // True because one row was written, although the emptied key of 102 led to no update.
    EXPECT_TRUE(dm.SalvaLicitacao());
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "NOVA-1");
    EXPECT_EQ(Escalar("SELECT ENVIOTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "C");
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2");
    // The former authorisation AUT was shown beside this row, but showing it does not copy it into
    // the current exercise.
    EXPECT_TRUE(Escalar("SELECT AUTORIZACAO_TCE FROM CADLIC WHERE PK_CADLIC = 101").isNull());
    // Row 102 was edited too, yet without a value to store it leaves no audit row.
    ASSERT_EQ(LogsDe("CADLIC"), 1);
    const QString log = Escalar("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADLIC'").toString();
    // The entry lists a changed field as name, old value, arrow and new value. The old value is
    // the one loaded, before the edit.
    EXPECT_TRUE(log.contains("CODTCE: ABC-1 -> NOVA-1")) << log.toStdString();
    EXPECT_TRUE(log.contains("ENVIOTCE: L2 -> C")) << log.toStdString();
    EXPECT_EQ(Escalar("SELECT CHAVE FROM LOG_DB WHERE TABELA = 'CADLIC'").toString(), "PK_CADLIC=101");
    EXPECT_EQ(Escalar("SELECT USUARIO FROM LOG_DB WHERE TABELA = 'CADLIC'").toString(), "TESTE");

    // The change log is cleared: a second save writes nothing.
    EXPECT_EQ(mt.ChangeCount(), 0);
    EXPECT_FALSE(dm.SalvaLicitacao());
    EXPECT_EQ(LogsDe("CADLIC"), 1);
}

// Two contracts are edited while another connection changes one of them. The save compares rows
// with their loaded values, finds the conflict and writes neither; a second save then succeeds for
// the row without conflict.
TEST_F(DMConsultaTest, LinhaAlteradaPorOutroUsuarioEhAvisadaENadaEhGravado) {
    TDMConsulta dm(Opcoes());
    dm.CarregaContrato(QStringLiteral("12 - PREFEITURA;2025;0;;;;;;"));
    TClientDataSet &mt = dm.MtContrato;
    ASSERT_EQ(mt.RecordCount(), 2);
    // Kept for comparison after the refused save; the assertion below makes sure that "unchanged"
    // cannot be mistaken for "emptied".
    const QVariant antes202 = Escalar("SELECT SEQTCE FROM CONTRATOS WHERE PK_CONTRATOS = 202");
    ASSERT_FALSE(antes202.isNull());
    auto outra = Outra();
    // Runs after the load, so the module still holds 555 as the old value of contract 201 while
    // the table now has 777.
    outra->ExecSQL("UPDATE CONTRATOS SET SEQTCE = 777 WHERE PK_CONTRATOS = 201");
    // Both rows get a pending edit: 201 will conflict, 202 would be fine on its own.
    for (const char *codigo : {"0001/25", "0002/25"}) {
        ASSERT_TRUE(IrPara(mt, "CODIGO", codigo));
        mt.Edit();
        mt.FieldByName("SEQTCE").Clear(); // emptied: stored as null
        mt.Post();
    }
    // Makes the count below cover the messages of this save alone.
    m_dialogos->Clear();
    EXPECT_FALSE(dm.SalvaContrato());
    // The save is all or nothing: the other row's edit is not written either, nor logged.
    EXPECT_EQ(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE PK_CONTRATOS = 201").toInt(), 777);
    EXPECT_EQ(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE PK_CONTRATOS = 202"), antes202);
    EXPECT_EQ(LogsDe("CONTRATOS"), 0);
    // One warning for the whole save. It names the contract in conflict and not the other, whose
    // edit is merely held back.
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(m_dialogos->Last().Text.contains("0001/25"));
    EXPECT_FALSE(m_dialogos->Last().Text.contains("0002/25"));
    EXPECT_TRUE(m_dialogos->Last().Text.contains("Nada foi gravado"));
    // The list shows what the other user wrote; the other row's edit is still pending.
    ASSERT_TRUE(IrPara(mt, "CODIGO", "0001/25"));
    EXPECT_EQ(mt.FieldByName("SEQTCE").AsInteger(), 777);
    // Two edits were pending. The conflicting one was dropped when its row took the stored value,
    // leaving that of 202.
    EXPECT_EQ(mt.ChangeCount(), 1);
    ASSERT_TRUE(IrPara(mt, "CODIGO", "0002/25"));
    EXPECT_TRUE(mt.FieldByName("SEQTCE").IsNull());

    // Saved again, it goes through alone.
    m_dialogos->Clear();
    EXPECT_TRUE(dm.SalvaContrato());
    // Still the other user's value: the second save has no edit left for 201.
    EXPECT_EQ(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE PK_CONTRATOS = 201").toInt(), 777);
    EXPECT_TRUE(Escalar("SELECT SEQTCE FROM CONTRATOS WHERE PK_CONTRATOS = 202").isNull());
    EXPECT_EQ(m_dialogos->Count(), 0);
    EXPECT_EQ(mt.ChangeCount(), 0);
    // Only the second save reached the log, with its single row.
    EXPECT_EQ(LogsDe("CONTRATOS"), 1);
}

TEST_F(DMConsultaTest, StatusEmMaiusculasEDataGravadaComoData) {
    TDMConsulta dm(Opcoes());
    // The fifth field holds part of a contract number: "0002" finds 0002/25, signed in March 2025,
    // and not 0001/25.
    dm.CarregaContrato(QStringLiteral(";2025;3;;0002;;;;"));
    TClientDataSet &mt = dm.MtContrato;
    ASSERT_EQ(Coluna(mt, "CODIGO"), QStringList{"0002/25"});
    mt.First();
    mt.Edit();
    mt.FieldByName("ENVIOU_TCE").SetAsString("s");
    // Given as a date value, not as text, so no date format comes into play on the way to the
    // table.
    mt.FieldByName("DTENVIO_TCE").SetValue(QDate(2025, 4, 1));
    mt.Post();
    EXPECT_TRUE(dm.SalvaContrato());
    EXPECT_EQ(Escalar("SELECT ENVIOU_TCE FROM CONTRATOS WHERE PK_CONTRATOS = 202").toString().trimmed(), "S");
    // The cast compares the day alone, whatever time part the column may hold.
    EXPECT_EQ(Escalar("SELECT CAST(DTENVIO_TCE AS DATE) FROM CONTRATOS WHERE PK_CONTRATOS = 202").toDate(),
              QDate(2025, 4, 1));
}

// Loading looks up the payroll identifiers and puts them in the row as an unsaved edit. The user
// sees them at once, but the table changes only on saving.
TEST_F(DMConsultaTest, PagamentoDaFolhaMostraIdsComoEdicaoPendente) {
    TDMConsulta dm(Opcoes());
    dm.CarregaPagto(QStringLiteral("12 - PREFEITURA;2025;3;;;;;;"));
    TClientDataSet &mt = dm.MtPagto;
    // The order's link leads to commitment 9001, whose control id 77 gives both the reference
    // behind EXEC-ID and the second value checked here.
    ASSERT_EQ(mt.RecordCount(), 1);
    EXPECT_EQ(mt.FieldByName("CODTCE_TASMOR").AsString(), "EXEC-ID");
    EXPECT_EQ(mt.FieldByName("FOLHA_ID_COLARE").AsString(), "77");
    // The two identifiers filled in one row count as one changed row.
    EXPECT_EQ(mt.ChangeCount(), 1);
    // Proves that the load wrote nothing by itself.
    EXPECT_TRUE(Escalar("SELECT CODTCE_TASMOR FROM ORDPAG WHERE PK_ORDPAG = 601").isNull());
    EXPECT_TRUE(Escalar("SELECT FOLHA_ID_COLARE FROM ORDPAG WHERE PK_ORDPAG = 601").isNull());
    // No edit was made by hand; the values found during the load are enough for a save and its
    // audit row.
    EXPECT_TRUE(dm.SalvaPagto());
    EXPECT_EQ(Escalar("SELECT CODTCE_TASMOR FROM ORDPAG WHERE PK_ORDPAG = 601").toString(), "EXEC-ID");
    EXPECT_EQ(Escalar("SELECT FOLHA_ID_COLARE FROM ORDPAG WHERE PK_ORDPAG = 601").toString(), "77");
    EXPECT_EQ(LogsDe("ORDPAG"), 1);
}

// A payroll system that cannot be reached costs the identifiers, not the payments: the row still
// loads and a single warning tells why it is incomplete.
TEST_F(DMConsultaTest, FolhaInacessivelEhAvisada) {
    TConsultaOpcoes o = Opcoes();
    // Declared before dm, so it outlives the module, which gets just a raw pointer to it.
    auto quebrada = std::make_unique<TFDConnection>();
    quebrada->Params().Database = QDir(m_dbs.Folder()).filePath("NAOEXISTE.FDB");
    o.ConexaoTasmor = quebrada.get();
    TDMConsulta dm(o);
    m_dialogos->Clear();
    dm.CarregaPagto(QStringLiteral(";2025;3;;;;;;"));
    EXPECT_EQ(dm.MtPagto.RecordCount(), 1);
    EXPECT_TRUE(dm.MtPagto.FieldByName("CODTCE_TASMOR").IsNull());
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(m_dialogos->Last().Text.contains("folha de pagamento"));
}

// Walks the structure check from no version row through 18647 to 18648, the first that lets
// commitments load, then checks the values looked up and the columns shown.
TEST_F(DMConsultaTest, EmpenhoExigeEstruturaNovaEBuscaIdDaFolha) {
    TDMConsulta dm(Opcoes());
    m_dialogos->Clear();
    // The second argument asks for payroll commitments. With no row in VERSAO the load stops at
    // the message and leaves the set empty.
    dm.CarregaEmpenho(QStringLiteral(";2025;3;;;;;;"), true);
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"));
    EXPECT_EQ(dm.MtEmpenho.RecordCount(), 0);

    // One below the needed number: still refused. The row stays when 18648 is added, so the newer
    // one must prevail.
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18647)");
    dm.CarregaEmpenho(QStringLiteral(";2025;3;;;;;;"), true);
    EXPECT_EQ(dm.MtEmpenho.RecordCount(), 0);
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    m_dialogos->Clear();
    // The eighth field limits the load to commitment number 10.
    dm.CarregaEmpenho(QStringLiteral("12 - PREFEITURA;2025;3;;;;;10;"), true);
    TClientDataSet &mt = dm.MtEmpenho;
    ASSERT_EQ(mt.RecordCount(), 1);
    EXPECT_EQ(m_dialogos->Count(), 0);
    // Budget unit, programme and expense category joined by " - ": the first two come from the
    // budget line, the last from the commitment.
    EXPECT_EQ(mt.FieldByName("DESPESA").AsString(), "020100 - 04.122.0001.2001 - 3.1.90.11.00");
    // Last year's row has its own primary key, 951; it is found because its PKEMP equals this
    // row's PKEMPR, 8001.
    EXPECT_EQ(mt.FieldByName("COD_TCE_ANT").AsString(), "E-ANT");
    EXPECT_EQ(mt.FieldByName("FOLHA_CTRL_ID_ANT").AsInteger(), 66);
    // Commitments take the identifier from BASES, unlike payment orders, which show EXEC-ID.
    EXPECT_EQ(mt.FieldByName("CODTCE_TASMOR").AsString(), "FOLHA-ID");
    EXPECT_EQ(mt.ChangeCount(), 1);
    EXPECT_TRUE(mt.FieldByName("FOLHA_CTRL_ID").Visible());
    EXPECT_FALSE(mt.FieldByName("COD_TCE").Visible());
    EXPECT_TRUE(Escalar("SELECT CODTCE_TASMOR FROM DESPES WHERE PK_DESPES = 501").isNull());
    // Other commitments: the payroll columns hidden, none of this one listed.
    dm.CarregaEmpenho(QStringLiteral(";2025;3;;;;;;"), false);
    // The seeded commitment is of element 11, so it belongs to payroll and drops out here.
    EXPECT_EQ(mt.RecordCount(), 0);
    // The same data set is used for both kinds, so each load has to set the visibility of the
    // columns again, not just hide or show them once.
    EXPECT_FALSE(mt.FieldByName("FOLHA_CTRL_ID").Visible());
    EXPECT_TRUE(mt.FieldByName("COD_TCE").Visible());
}

// The import copies a value from the matching bidding of the previous exercise only into a column
// that is empty, so a second run has nothing left to do.
TEST_F(DMConsultaTest, ImportaChavesDoExercicioAnteriorOndeEstaoVazias) {
    TDMConsulta dm(Opcoes());
    m_dialogos->Clear();
    // 101 lacks just its authorisation and 102 just its send date among what last year can supply,
    // which makes the two updated rows.
    dm.ImportaLicitacao();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("2 Registro(s) atualizado(s)!"));
    // 000001/25: its own key stays, the empty authorisation is filled.
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "ABC-1");
    EXPECT_EQ(Escalar("SELECT AUTORIZACAO_TCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "AUT");
    // 000002/25: the key stays, the empty send date comes from the previous exercise.
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2");
    EXPECT_EQ(Escalar("SELECT CAST(DTENVIO_TCE AS DATE) FROM CADLIC WHERE PK_CADLIC = 102").toDate(),
              QDate(2024, 11, 5));
    // 000006/25 of entity 13 has no match of its own.
    EXPECT_TRUE(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 106").isNull());
    // One audit row for each bidding updated.
    EXPECT_EQ(LogsDe("CADLIC"), 2);
    m_dialogos->Clear();
    dm.ImportaLicitacao();
    // The gaps are now filled, so the count is zero and the other message appears.
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral(" Nenhum Registro atualizado!"));
}

// The database refuses the second bidding's update: neither the save of the list nor the key import
// keeps the first bidding's change or any audit row, and the list's edits stay pending.
TEST_F(DMConsultaTest, ARefusedRowUndoesTheWholeSaveAndImportWithTheirAuditRows) {
    // Made on m_atual before the module loads, so the refusal comes from the database itself in
    // the middle of a write.
    m_atual->ExecDirect(QStringLiteral("CREATE EXCEPTION E_RECUSA 'linha recusada'"));
    // Reacts to bidding 102 only, so the update of 101 succeeds first and there is something to
    // undo.
    m_atual->ExecDirect(QStringLiteral("CREATE TRIGGER T_RECUSA FOR CADLIC BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.PK_CADLIC = 102) THEN EXCEPTION E_RECUSA; END"));
    TDMConsulta dm(Opcoes());
    dm.CarregaLicitacao(kFiltroMarco);
    TClientDataSet &mt = dm.MtLic;
    for (const char *proclic : {"000001/25", "000002/25"}) {
        ASSERT_TRUE(IrPara(mt, "proclic", proclic));
        mt.Edit();
        // The first six characters keep the new keys apart: NOVA-000001 and NOVA-000002.
        mt.FieldByName("codtce").SetAsString(QStringLiteral("NOVA-") + QLatin1String(proclic).left(6));
        mt.Post();
    }
    // The error must reach the caller; a swallowed one would look like an ordinary "nothing
    // saved".
    EXPECT_ANY_THROW(dm.SalvaLicitacao());
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "ABC-1");
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2");
    EXPECT_EQ(LogsDe("CADLIC"), 0);
    // Both edits survive the failure, so the user can save again without typing them anew.
    EXPECT_EQ(mt.ChangeCount(), 2);

    // The import would fill 101's authorisation and 102's send date.
    EXPECT_ANY_THROW(dm.ImportaLicitacao());
    EXPECT_TRUE(Escalar("SELECT AUTORIZACAO_TCE FROM CADLIC WHERE PK_CADLIC = 101").isNull());
    EXPECT_TRUE(Escalar("SELECT DTENVIO_TCE FROM CADLIC WHERE PK_CADLIC = 102").isNull());
    EXPECT_EQ(LogsDe("CADLIC"), 0);
}

// The maintenance on the other query back end: load, previous exercise, payroll, conditioned save.
class DMConsultaQtSqlTest : public ConsultaFixture {
protected:
    // Used for every connection the fixture opens, so seeding, last year's rows and reading back
    // run on QtSql too.
    TDbBackend Backend() const override { return TDbBackend::QtSql; }
};

// A save writes a row only if it still holds the values that were loaded. This checks both
// outcomes: an accepted change of text and date, then a conflict.
TEST_F(DMConsultaQtSqlTest, CarregaESalvaComAMesmaCondicao) {
    TDMConsulta dm(Opcoes());
    dm.CarregaLicitacao(kFiltroMarco);
    TClientDataSet &mt = dm.MtLic;
    ASSERT_TRUE(IrPara(mt, "proclic", "000001/25"));
    EXPECT_EQ(mt.FieldByName("codtce_ant").AsString(), "OLD-1");
    mt.Edit();
    mt.FieldByName("codtce").SetAsString("QT-1");
    // Changes a date from the 15th to the 16th, so the old value being compared includes a date as
    // well as a text.
    mt.FieldByName("dtenvio_tce").SetValue(QDate(2025, 3, 16));
    mt.Post();
    EXPECT_TRUE(dm.SalvaLicitacao());
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "QT-1");
    EXPECT_EQ(LogsDe("CADLIC"), 1);
    // The accepted save made the new values the loaded ones, so nothing is pending.
    EXPECT_FALSE(dm.SalvaLicitacao());

    dm.CarregaPagto(QStringLiteral(";2025;3;;;;;;"));
    EXPECT_EQ(dm.MtPagto.FieldByName("CODTCE_TASMOR").AsString(), "EXEC-ID");
    // The temporary connection lives until the end of this statement, so the foreign change is
    // complete before the save below.
    Outra()->ExecSQL("UPDATE ORDPAG SET CODTCE_TASMOR = 'OUTRO' WHERE PK_ORDPAG = 601");
    m_dialogos->Clear();
    // The pending identifier from the payroll was based on a null column, which now holds OUTRO,
    // so the save is refused.
    EXPECT_FALSE(dm.SalvaPagto());
    EXPECT_EQ(Escalar("SELECT CODTCE_TASMOR FROM ORDPAG WHERE PK_ORDPAG = 601").toString(), "OUTRO");
    // The row was read again and shows the other user's value instead of EXEC-ID.
    EXPECT_EQ(dm.MtPagto.FieldByName("CODTCE_TASMOR").AsString(), "OUTRO");
    EXPECT_EQ(m_dialogos->Count(), 1);
}

// Covers the state shown by the phase-2 list, then the conditions under which a purchase order is
// listed among the contracts.
TEST_F(DMConsultaTest, Fase2EPedidosQueValemComoContrato) {
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes2);
    TFDQuery &f2 = dm.cdsLicitacoes2;
    EXPECT_EQ(Coluna(f2, "PROCLIC"), QStringList{"000001/25"});
    // Coluna left the cursor at the end, so it must go back before the field is read.
    f2.First();
    EXPECT_EQ(f2.FieldByName("ENVIOU_TCE").AsString(), "Enviado");
    m_atual->ExecSQL("UPDATE CADLIC SET ENVIOTCE = 'L1' WHERE PK_CADLIC = 101"); // sent in phase 1 only
    dm.AbrirLista(TListaConsulta::Licitacoes2);
    // The bidding stays in the list with L1; just its state changes, since that mark stands for
    // phase 1.
    EXPECT_EQ(f2.FieldByName("ENVIOU_TCE").AsString(), "Não Enviado");

    // A bidding sent to the court that makes no contract of its own: its orders of 2023 on stand for one.
    Lic(108, 8, 12, "000008/25", 1, "PP01", D(2025, 2, 1),
        {{"CODTCE", "L8"}, {"ENVIOTCE", "l2"}, {"COMP", "3"}, {"FK_MODLICANO", 112}, {"DISCR", "PECAS"}});
    // 701 qualifies. 702 is of 2022, too early, and 703 is already tied to contract 202, so
    // neither may appear.
    const struct {
        int pk;
        const char *num, *ano;
        QDate data;
        QVariant contrato;
    } pedidos[] = {{701, "12", "2023", D(2023, 5, 1), {}},
                   {702, "13", "2022", D(2022, 5, 1), {}},
                   {703, "14", "2023", D(2023, 6, 1), 202}};
    for (const auto &p : pedidos)
        Pedido(p.pk, p.num, p.ano, p.data, p.contrato);
    dm.AbrirLista(TListaConsulta::Pedido);
    TFDQuery &ped = dm.cdsPedido;
    QStringList pedidosListados;
    // Orders and contracts share this list; a contract row has no PEDIDO and is skipped here.
    for (ped.First(); !ped.Eof(); ped.Next())
        if (!ped.FieldByName("PEDIDO").IsNull())
            pedidosListados << ped.FieldByName("PEDIDO").AsString() + " " +
                                   ped.FieldByName("ID_COLARE").AsString() + " " +
                                   ped.FieldByName("OBJETO").AsString();
    // Number 12 of 2023 becomes 0012/23. The key is the order's own, and the object is that of
    // bidding 8.
    EXPECT_EQ(pedidosListados, QStringList{"0012/23 P-701 PECAS"});
    EXPECT_EQ(ped.RecordCount(), 3); // and the two contracts
}

// A commitment reaches its bidding through a CADLICITACAO record. It stands for a contract only
// while no contract points at the same record.
TEST_F(DMConsultaTest, EmpenhoQueValeComoContratoSoSemContratoLigadoAMesmaLicitacao) {
    // Two dispensations sent to the court that make no contract of their own, each reached through
    // its bidding record (NLICITACAO 7 and 8), the number a commitment and a contract carry.
    Lic(110, 30, 12, "000030/25", 2, "DI01", D(2025, 2, 1),
        {{"CODTCE", "D30"}, {"ENVIOTCE", "di"}, {"COMP", "3"}, {"DISCR", "OBRA A"}});
    Lic(111, 31, 12, "000031/25", 2, "DI01", D(2025, 2, 2),
        {{"CODTCE", "D31"}, {"ENVIOTCE", "DI"}, {"CHAMADAPUB", "s"}, {"DISCR", "OBRA B"}});
    // Shared by the three loops below, each of which uses the fields it needs; numlic is 0 where
    // it plays no part.
    struct Registro {
        int pk, nlicitacao, numlic;
    };
    // Record 7 leads to bidding 30 and record 8 to bidding 31. The two number series differ on
    // purpose, so mixing them up changes the result.
    for (const Registro &r : {Registro{811, 7, 30}, Registro{812, 8, 31}})
        Inserir(*m_atual, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", r.pk}, {"NLICITACAO", r.nlicitacao}, {"NUMLIC", r.numlic}});
    // Keys 511 and 512 give commitment numbers 11 and 12, pointing at records 7 and 8.
    for (const Registro &r : {Registro{511, 7, 0}, Registro{512, 8, 0}})
        Inserir(*m_atual, "DESPES",
                {{"DB", kDb},
                 {"PK_DESPES", r.pk},
                 {"PKEMP", r.pk},
                 {"FICHA", 1},
                 {"NEMPG", r.pk - 500},
                 {"DATAE", D(2025, 2, 10)},
                 {"NUMLIC", r.nlicitacao},
                 {"COD_TCE", "E" + QString::number(r.nlicitacao)}});
    // A contract of bidding 31 (by its record 8), and one whose number 30 is no bidding record at all.
    for (const Registro &r : {Registro{203, 8, 0}, Registro{204, 30, 0}})
        Inserir(*m_atual, "CONTRATOS",
                {{"DB", kDb},
                 {"PK_CONTRATOS", r.pk},
                 {"CODIGO", QStringLiteral("%1/25").arg(r.pk, 4, 10, QChar('0'))},
                 {"EMPRESA", 12},
                 {"ANO", "2025"},
                 {"NUMLIC", r.nlicitacao}});
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Contrato);
    TFDQuery &q = dm.cdsContrato;
    QStringList empenhos;
    // Rows without EMP are the contracts themselves, which this list also holds.
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldByName("EMP").IsNull())
            empenhos << q.FieldByName("EMP").AsString() + " " + q.FieldByName("PROCLIC").AsString().trimmed() +
                            " " + q.FieldByName("ID_COLARE").AsString().trimmed() + " " +
                            q.FieldByName("OBJETO").AsString().trimmed();
    // Commitment 12 stands for no contract: bidding 31 has its own.
    EXPECT_EQ(empenhos, QStringList{"11 000030/25 E7 OBRA A"});
}

// Runs six reports from one module, opening each list right before its report, and checks name,
// title, one known row and the entity's heading.
TEST_F(DMConsultaTest, CadaRelatorioTemSeuTituloEAsLinhasDaLista) {
    TDMConsulta dm(Opcoes());
    // The last member is a text that must be found among the printed rows. The order list shares
    // title and sample with the contract list, because it also shows contracts.
    const struct {
        TListaConsulta lista;
        const char *nome, *titulo, *linha;
    } casos[] = {
        {TListaConsulta::Licitacoes, "Rel_Lic_Fase_1", "Situação da Licitação - Fase 1", "000007/25"},
        {TListaConsulta::Licitacoes2, "Rel_Lic_Fase_2", "Situação da Licitação - Fase 2", "000001/25"},
        {TListaConsulta::Dispensa, "Rel_Disp_Inexig", "Situação Dispensa / Inexigibilidade", "000005/25"},
        {TListaConsulta::Contrato, "Rel_Contrato", "Situação do Contrato Inicial", "0002/25"},
        {TListaConsulta::Pedido, "Rel_Pedido", "Situação do Contrato Inicial", "0002/25"},
        {TListaConsulta::Rescisao, "Rel_Contrato_Recisao", "Situação do Contrato Recisão",
         "Art. 78, inciso IV, Lei 8.666/93"},
    };
    for (const auto &c : casos) {
        dm.AbrirLista(c.lista);
        auto r = dm.Relatorio(c.lista);
        EXPECT_EQ(r->Name(), QString::fromLatin1(c.nome));
        const QString trace = r->Prepare().TraceText();
        EXPECT_TRUE(trace.contains(QString::fromUtf8(c.titulo))) << c.nome;
        // The whole trace is printed on failure, so a missing row can be told from a differently
        // written one.
        EXPECT_TRUE(trace.contains(QString::fromUtf8(c.linha))) << c.nome << trace.toStdString();
        EXPECT_TRUE(trace.contains("PREFEITURA MUNICIPAL DE VILA NOVA")) << c.nome;
    }
}

// A filter text longer than the column cannot match a row. It must give an empty result and not an
// error from the database.
TEST_F(DMConsultaTest, TextoMaiorQueAColunaNaoEncontraNadaENaoFalha) {
    TDMConsulta dm(Opcoes());
    // Above the required 18648, so the load gets past the structure check and the filter is really
    // tried.
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    EXPECT_NO_THROW(dm.CarregaEmpenho(QStringLiteral(";2025;3;;;;0012/24;;"), true));
    EXPECT_EQ(dm.MtEmpenho.RecordCount(), 0);
    // Eleven characters against the nine of a process such as 000001/25.
    EXPECT_NO_THROW(dm.CarregaLicitacao(QStringLiteral(";2025;3;0000001/250;;;;;")));
    EXPECT_EQ(dm.MtLic.RecordCount(), 0);
}

namespace {

// The transmission date of every list is a date: a send stamps the moment, and the list and its report
// show the day alone.
TEST_F(DMConsultaTest, TheTransmissionDateOfEveryListIsADate) {
    // The send is stamped with 14:05:30, which none of the checks below may show.
    Lic(110, 10, 12, "000010/25", 1, "PP01", D(2025, 3, 25),
        {{"CODTCE", "T-10"},
         {"ENVIOTCE", "L1"},
         {"DTENVIO_TCE", QDateTime(QDate(2025, 3, 26), QTime(14, 5, 30))},
         {"DTENV", D(2025, 3, 26)}});
    TDMConsulta dm(Opcoes());
    // The type is checked for every kind of list, including the amendments, which have no row in
    // this data: a column has its type even when the list is empty.
    for (TListaConsulta l : {TListaConsulta::Licitacoes, TListaConsulta::Licitacoes2,
                             TListaConsulta::Dispensa, TListaConsulta::Contrato, TListaConsulta::Pedido,
                             TListaConsulta::Aditivo, TListaConsulta::Rescisao}) {
        // Adds the list's number to a failure message, since the loop repeats the same check.
        SCOPED_TRACE(int(l));
        dm.AbrirLista(l);
        EXPECT_EQ(dm.Lista(l).FieldByName("DTENVIO_TCE").DataType(), TFieldType::ftDate);
    }
    dm.AbrirLista(TListaConsulta::Licitacoes);
    ASSERT_TRUE(IrPara(dm.cdsLicitacoes, "PROCLIC", "000010/25"));
    // Day first and no time after it.
    EXPECT_EQ(dm.cdsLicitacoes.FieldByName("DTENVIO_TCE").AsString(), "26/03/2025");
    EXPECT_EQ(dm.cdsLicitacoes.FieldByName("DTENVIO_TCE").AsDateTime().date(), QDate(2025, 3, 26));
}

} // namespace

// Each bidding gets one participant who claims the preference and one final place, so the result
// depends on the text of that place alone.
TEST_F(DMConsultaTest, DesempateMeEppQuandoOPreferidoTemOPrimeiroLugarLidoComoNumero) {
    // A participant using the ME/EPP preference whose final place is the first. The place is a
    // text: "01" and " 1" are the first; "2", blank or no number are not, and none stops the list.
    struct Caso {
        int numlic;
        const char *proclic;
        QVariant subem;
        const char *esperado;
    };
    // A plain comparison with "1" would miss "01" and " 1", while a plain conversion to a number
    // would fail on "X" and on the blanks.
    const Caso casos[] = {
        {20, "000020/25", "1", "TRUE"},  {21, "000021/25", "01", "TRUE"},   {22, "000022/25", " 1", "TRUE"},
        {23, "000023/25", "2", "FALSE"}, {24, "000024/25", "X", "FALSE"},   {25, "000025/25", "  ", "FALSE"},
        {26, "000026/25", QVariant(), "FALSE"},
    };
    int pk = 900;
    for (const Caso &c : casos) {
        // Biddings 20 to 26 get keys 120 to 126, clear of the seeded ones.
        Lic(100 + c.numlic, c.numlic, 12, c.proclic, 1, "PP01", D(2025, 3, 10), {});
        Inserir(*m_atual, "PROLICS",
                {{"DB", kDb}, {"NUMLIC", c.numlic}, {"CODIF", 7}, {"SESSAO", 1}, {"USA_PREFERENCIA", "S"}});
        // Tied to the participant by bidding and CODIF 7; ULT_SESSAO matches the participant's
        // SESSAO.
        Inserir(*m_atual, "CADPRO_FINAL",
                {{"DB", kDb}, {"PK_CADPRO_FINAL", ++pk}, {"NUMLIC", c.numlic}, {"CODIF", 7}, {"ITEMP", 1},
                 {"SUBEM", c.subem}, {"ULT_SESSAO", 1}});
    }
    // The first place of a participant without the preference does not count.
    Lic(127, 27, 12, "000027/25", 1, "PP01", D(2025, 3, 10), {});
    Inserir(*m_atual, "PROLICS",
            {{"DB", kDb}, {"NUMLIC", 27}, {"CODIF", 7}, {"SESSAO", 1}, {"USA_PREFERENCIA", "N"}});
    Inserir(*m_atual, "CADPRO_FINAL",
            {{"DB", kDb}, {"PK_CADPRO_FINAL", ++pk}, {"NUMLIC", 27}, {"CODIF", 7}, {"ITEMP", 1},
             {"SUBEM", "1"}, {"ULT_SESSAO", 1}});

    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    TFDQuery &q = dm.cdsLicitacoes;
    for (const Caso &c : casos) {
        ASSERT_TRUE(IrPara(q, "PROCLIC", c.proclic)) << c.proclic;
        EXPECT_EQ(q.FieldByName("CRITERIODESEMPATEMEEPP").AsString(), c.esperado) << c.proclic;
    }
    // First place, but USA_PREFERENCIA is N: both conditions are needed.
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000027/25"));
    EXPECT_EQ(q.FieldByName("CRITERIODESEMPATEMEEPP").AsString(), "FALSE");
}

// Expects 7 as 0007, 12345 whole and 00321 as 0321: the stored zeros go first, then four digits
// are filled up. A1 is no number and is left alone.
TEST_F(DMConsultaTest, NumeroDoPedidoTemAoMenosQuatroDigitosENuncaPerdeAlgum) {
    // The order's number padded with zeros to four digits, "/", the 3rd and 4th characters of its
    // year: a number of five digits keeps all five; one stored with other characters shows as it is
    // and does not stop the list.
    Lic(108, 8, 12, "000008/25", 1, "PP01", D(2025, 2, 1),
        {{"CODTCE", "L8"}, {"ENVIOTCE", "L2"}, {"COMP", "3"}, {"FK_MODLICANO", 112}});
    // Two digits more than needed, one digit too many and a letter are each there to break a
    // simpler way of padding.
    const struct {
        int pk;
        const char *num, *ano;
    } pedidos[] = {{711, "7", "2023"}, {712, "12345", "2024"}, {713, "00321", "2023"}, {714, "A1", "2023"}};
    // The date is built from the same year text, so order year and order date agree.
    for (const auto &p : pedidos)
        Pedido(p.pk, p.num, p.ano, D(QString::fromLatin1(p.ano).toInt(), 5, 1));
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Pedido);
    TFDQuery &ped = dm.cdsPedido;
    QStringList numeros;
    for (ped.First(); !ped.Eof(); ped.Next())
        if (!ped.FieldByName("PEDIDO").IsNull())
            numeros << ped.FieldByName("PEDIDO").AsString();
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"0007/23", "0321/23", "12345/24", "A1/23"}));
}

// The amendments' maintenance: the previous exercise's key of the same entity, contract and term;
// a status typed in small letters stored in capitals and an emptied key stored as null.
TEST_F(DMConsultaTest, AditivoMostraAChaveDoExercicioAnteriorDoMesmoTermoEGravaAEdicao) {
    // Shares contract and term with a row of last year, so its former key must appear. It already
    // has a key of its own, 15, which must stay apart from the former one.
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 302},
             {"FK_CONTRATOS", 202},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00001/25"},
             {"DTLAN", D(2025, 6, 10)},
             {"CODTCE", "15"},
             {"ENVIOU_TCE", "S"}});
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 303},
             {"FK_CONTRATOS", 202},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00002/25"},
             {"DTLAN", D(2025, 7, 1)}});
    {
        // The block ends this connection before the module opens the previous exercise.
        auto ant = Anterior();
        // The same contract there, with the first term and another term of its own.
        Inserir(
            *ant, "CONTRATOS",
            {{"DB", kDb}, {"PK_CONTRATOS", 902}, {"CODIGO", "0002/25"}, {"EMPRESA", 12}, {"ANO", "2025"}});
        // The keys 902 and 9302 differ from those of the current year, so the match has to go by
        // entity, contract and term.
        Inserir(*ant, "CONTRATOSADITAMENTO",
                {{"DB", kDb},
                 {"PK_CONTRATOSADITAMENTO", 9302},
                 {"FK_CONTRATOS", 902},
                 {"CONTRATO", "0002/25"},
                 {"TERMO", "00001/25"},
                 {"DTLAN", D(2025, 6, 10)},
                 {"CODTCE", "44"},
                 {"ENVIOU_TCE", "S"},
                 {"DTENVIO_TCE", D(2025, 6, 12)}});
        // Same contract but a term the current year lacks; its key 99 must not slip into 00002/25.
        Inserir(*ant, "CONTRATOSADITAMENTO",
                {{"DB", kDb},
                 {"PK_CONTRATOSADITAMENTO", 9303},
                 {"FK_CONTRATOS", 902},
                 {"CONTRATO", "0002/25"},
                 {"TERMO", "00003/25"},
                 {"DTLAN", D(2025, 7, 1)},
                 {"CODTCE", "99"}});
    }
    TDMConsulta dm(Opcoes());
    dm.CarregaAditivo(QStringLiteral("12 - PREFEITURA;2025;0;;0002;;;;"));
    TClientDataSet &mt = dm.MtAditivo;
    ASSERT_EQ(Coluna(mt, "TERMO"), (QStringList{"00001/25", "00002/25"}));
    ASSERT_TRUE(IrPara(mt, "TERMO", "00001/25"));
    EXPECT_EQ(mt.FieldByName("CODTCE_ANT").AsString(), "44");
    EXPECT_EQ(mt.FieldByName("ENVIOU_TCE_ANT").AsString(), "S");
    EXPECT_EQ(mt.FieldByName("DTENVIO_TCE_ANT").AsDate(), D(2025, 6, 12));
    EXPECT_EQ(mt.FieldByName("CODTCE").AsString(), "15");
    // June, taken from the amendment's date of 10 June 2025.
    EXPECT_EQ(mt.FieldByName("MES").AsInteger(), 6);
    ASSERT_TRUE(IrPara(mt, "TERMO", "00002/25"));
    EXPECT_TRUE(mt.FieldByName("CODTCE_ANT").IsNull()) << "no term 00002/25 there";
    // Showing former keys makes no edit, so the save below has nothing to do.
    EXPECT_EQ(mt.ChangeCount(), 0);
    EXPECT_FALSE(dm.SalvaAditivo());

    ASSERT_TRUE(IrPara(mt, "TERMO", "00001/25"));
    mt.Edit();
    // An amendment's key may be emptied, unlike a bidding's, for which an emptied key is left as
    // stored.
    mt.FieldByName("CODTCE").Clear();
    mt.FieldByName("ENVIOU_TCE").SetAsString("n");
    mt.Post();
    EXPECT_TRUE(dm.SalvaAditivo());
    EXPECT_TRUE(
        Escalar("SELECT CODTCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 302").isNull());
    EXPECT_EQ(Escalar("SELECT ENVIOU_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = 302")
                  .toString()
                  .trimmed(),
              "N");
    // Two columns changed in one row make one audit row.
    EXPECT_EQ(LogsDe("CONTRATOSADITAMENTO"), 1);
}

// This list writes its state in capitals, where the other lists show "Enviado" and "Não Enviado".
// The state follows the court key: 305 has one and 304 has none.
TEST_F(DMConsultaTest, AditivosMostramOEnvioEmMaiusculas) {
    // Term 00002/25 goes in before 00001/25, so the order checked below must come from the list's
    // sorting and not from insertion.
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 304},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00002/25"},
             {"DTLAN", D(2025, 7, 1)}});
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 305},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00001/25"},
             {"DTLAN", D(2025, 6, 10)},
             {"CODTCE", "71"}});
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Aditivo);
    EXPECT_EQ(Coluna(dm.cdsAditivo, "TERMO"), (QStringList{"00001/25", "00002/25"}));
    EXPECT_EQ(Coluna(dm.cdsAditivo, "ENVIOU_TCE"), (QStringList{"ENVIADO", "NÃO ENVIADO"}));
    // A null key reads as an empty text here.
    EXPECT_EQ(Coluna(dm.cdsAditivo, "ID_COLARE"), (QStringList{"71", ""}));
}

// The phase-1 columns read from the bidding's own rows: the invited suppliers of an invitation, the
// ME/EPP marks, the price-registry nature, the first notice publication and the notice PDF (model 7,
// kind "PDF" as written; the dispensation list takes the kind in any case). A bidding coded as a
// dispensation is in neither phase-2 list whatever its modality's description.
TEST_F(DMConsultaTest, PhaseOneColumnsComeFromTheBiddingsRowsAndADispensationCodeKeepsItOutOfPhaseTwo) {
    TFDConnection &c = *m_atual;
    // Marks the invitation 102 for small companies and price registry; 101 stays unmarked and
    // serves as the counterexample.
    c.ExecSQL("UPDATE CADLIC SET MICROEMPRESA = 1, REGISTROPRECO = 'S' WHERE PK_CADLIC = 102");
    // Two suppliers on an invitation give the count of 2 expected below.
    for (int codif : {1, 2})
        Inserir(c, "PROLICS", {{"DB", kDb}, {"NUMLIC", 2}, {"CODIF", codif}});
    Inserir(c, "PROLICS", {{"DB", kDb}, {"NUMLIC", 1}, {"CODIF", 1}}); // no invitation: not counted
    // "First" goes by CODPUBL, not by date. Number 1 is no notice; of the notices 2 and 3, number
    // 2 wins with 5 March although 3 is dated 2 March.
    const struct {
        int codpubl;
        const char *edital;
        QDate data;
    } publicacoes[] = {{1, "N", D(2025, 3, 1)}, {3, "S", D(2025, 3, 2)}, {2, "S", D(2025, 3, 5)}};
    for (const auto &pub : publicacoes)
        Inserir(c, "PUBLICLIC",
                {{"DB", kDb},
                 {"PK_PUBLICLIC", 1000 + pub.codpubl},
                 {"NUMLIC", 2},
                 {"CODPUBL", pub.codpubl},
                 {"EDITAL", pub.edital},
                 {"DTPUB", pub.data}});
    // One marked item is enough for a bidding: two separate items of bidding 2 carry one mark
    // each. The blank and the N of bidding 1 count as no mark.
    const struct {
        int pk, numlic;
        const char *lc147, *microempresa;
    } itens[] = {{1101, 2, "S", nullptr}, {1102, 2, nullptr, "S"}, {1103, 1, " ", "N"}};
    for (const auto &i : itens)
        Inserir(c, "CADPROLIC",
                {{"DB", kDb},
                 {"PK_CADPROLIC", i.pk},
                 {"NUMLIC", i.numlic},
                 {"ITEM", i.pk - 1100},
                 {"ITEM_LC147", i.lc147 ? QVariant(i.lc147) : QVariant()},
                 {"MICROEMPRESA", i.microempresa ? QVariant(i.microempresa) : QVariant()}});
    // Documents name the model by its own code, 70 or 71; the court's number 7 or 15 is found
    // through this table.
    Inserir(c, "MODELO_RTF", {{"DB", kDb}, {"CODIGO", 70}, {"TITULO", "EDITAL"}, {"CODIGO_TCE", 7}});
    Inserir(c, "MODELO_RTF", {{"DB", kDb}, {"CODIGO", 71}, {"TITULO", "PUBLICACAO"}, {"CODIGO_TCE", 15}});
    // For bidding 2, DOC-15 fails on the model and DOC-MINUSCULO on the small letters, leaving
    // DOC-7. DISP-7 has the same small letters but belongs to a dispensation, where they are
    // accepted.
    const struct {
        int pk, numlic, tipo;
        const char *kind, *nome;
    } documentos[] = {{1201, 2, 71, "PDF", "DOC-15"},
                      {1202, 2, 70, "pdf", "DOC-MINUSCULO"},
                      {1203, 2, 70, "PDF", "DOC-7"},
                      {1204, 4, 70, "pdf", "DISP-7"}};
    for (const auto &d : documentos)
        Inserir(c, "DOCUMENTOS_RTF",
                {{"DB", kDb},
                 {"PK_DOCUMENTOS_RTF", d.pk},
                 {"NUMLIC", d.numlic},
                 {"TIPO", d.tipo},
                 {"TPARQDIGITAL", d.kind},
                 {"NOME_ARQDIGITAL_TCE", d.nome}});
    // Coded as a dispensation, described as a reverse auction, sent in phase 2.
    Lic(112, 12, 12, "000012/25", 1, "DI01", D(2025, 2, 3), {{"CODTCE", "X12"}, {"ENVIOTCE", "L2"}});

    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    TFDQuery &q = dm.cdsLicitacoes;
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000002/25"));
    EXPECT_EQ(q.FieldByName("NROCONVIDADO").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("DESTINACAOEXCLUSIVA_MEEPP").AsString(), "TRUE");
    EXPECT_EQ(q.FieldByName("CODNATUREZAPROCEDIMENTO").AsString(), "2");
    EXPECT_EQ(q.FieldByName("DTPUBLICACAOEDITALDO").AsDate(), D(2025, 3, 5));
    EXPECT_EQ(q.FieldByName("SUBCONTRATACAOMEEPP").AsString(), "TRUE");
    EXPECT_EQ(q.FieldByName("LIMITEPERCOBJETOMEEPP").AsString(), "TRUE");
    EXPECT_EQ(q.FieldByName("IDDOCUMENTOPDF").AsString(), "DOC-7");
    ASSERT_TRUE(IrPara(q, "PROCLIC", "000001/25"));
    EXPECT_EQ(q.FieldByName("NROCONVIDADO").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("DESTINACAOEXCLUSIVA_MEEPP").AsString(), "FALSE");
    // Without the price-registry mark the nature is 1 instead of 2.
    EXPECT_EQ(q.FieldByName("CODNATUREZAPROCEDIMENTO").AsString(), "1");
    // Bidding 1 has no publication at all, so the date is null and the row still appears.
    EXPECT_TRUE(q.FieldByName("DTPUBLICACAOEDITALDO").IsNull());
    EXPECT_EQ(q.FieldByName("SUBCONTRATACAOMEEPP").AsString(), "FALSE");
    EXPECT_EQ(q.FieldByName("LIMITEPERCOBJETOMEEPP").AsString(), "FALSE");
    EXPECT_TRUE(q.FieldByName("IDDOCUMENTOPDF").IsNull());

    dm.AbrirLista(TListaConsulta::Licitacoes2);
    // 000012/25 was sent with L2 and its modality is PREGAO, yet its DI01 code keeps it out.
    EXPECT_EQ(Coluna(dm.cdsLicitacoes2, "PROCLIC"), QStringList{"000001/25"});
    dm.AbrirLista(TListaConsulta::Dispensa);
    TFDQuery &d = dm.cdsDispensa;
    // The same DI01 code brings it into this list.
    EXPECT_EQ(Coluna(d, "PROCLIC"), (QStringList{"000004/25", "000005/25", "000012/25"}));
    ASSERT_TRUE(IrPara(d, "PROCLIC", "000004/25"));
    EXPECT_EQ(d.FieldByName("IDDOCUMENTOPDF").AsString(), "DISP-7");
}

// A commitment (exercises before 2023) or a purchase order (from 2023) stands for a contract only when
// its bidding was sent to the court, makes no contract of its own and is of the right kind: a
// dispensation sent as such for the commitment, a phase-2, dispensation or adhesion send for the
// order, whose items must be worth something. The contract rows show their number, else the code's
// first four characters, and the month the contract starts.
TEST_F(DMConsultaTest, ACommitmentOrAnOrderStandsForAContractOnlyWhenItsBiddingIsSentAndOfTheKind) {
    // Each case yields a bidding, a commitment and an order, so one table shows for both kinds
    // which condition lets them in. A null pointer means a null column.
    const struct {
        const char *Envio, *Gera, *Comp, *Chamada, *CodTce;
        double Item;
    } casos[] = {
        {"di", "n", "3", nullptr, "A", 10},     // 0: both
        {"L1", nullptr, "3", nullptr, "B", 10}, // 1: sent in phase 1 only: neither
        {"DI", "s", "3", nullptr, "C", 10},     // 2: makes a contract of its own: neither
        {"DI", "N", "1", nullptr, "D", 10},     // 3: neither a direct purchase nor a public call
        {"DI", nullptr, "1", "s", "E", 10},     // 4: a public call: both
        {"DI", nullptr, "3", nullptr, " ", 10}, // 5: no court key: neither
        {"ad", nullptr, "3", nullptr, "G", 10}, // 6: an adhesion: the order only
        {"DI", nullptr, "3", nullptr, "H", 0},  // 7: an order worth nothing: the commitment only
    };
    // Keeps "no value" apart from an empty text when the row is inserted.
    auto nulo = [](const char *v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const auto &k = casos[i];
        // Held in a variable because Lic takes a plain pointer, which must stay valid during the
        // call. Case 0 gives 000040/25.
        const QByteArray proclic = QStringLiteral("0000%1/25").arg(40 + i).toLatin1();
        Lic(120 + i, 40 + i, 12, proclic.constData(), 2, "DI01", D(2025, 2, 1),
            {{"CODTCE", k.CodTce},
             {"ENVIOTCE", k.Envio},
             {"GERA_CONTRATO_TCE", nulo(k.Gera)},
             {"COMP", k.Comp},
             {"CHAMADAPUB", nulo(k.Chamada)}});
        // For case i the bidding is 40 + i and its record 60 + i. The commitment below points at
        // the record and the order at the bidding.
        Inserir(*m_atual, "CADLICITACAO",
                {{"DB", kDb}, {"PK_CADLICITACAO", 820 + i}, {"NLICITACAO", 60 + i}, {"NUMLIC", 40 + i}});
        Inserir(*m_atual, "DESPES",
                {{"DB", kDb},
                 {"PK_DESPES", 520 + i},
                 {"PKEMP", 520 + i},
                 {"FICHA", 1},
                 {"NEMPG", 20 + i},
                 {"DATAE", D(2024, 4, 15)},
                 {"NUMLIC", 60 + i},
                 {"COD_TCE", QStringLiteral("E%1").arg(i)}});
        Inserir(*m_atual, "CADPED",
                {{"DB", kDb},
                 {"PK_CADPED", 720 + i},
                 {"NUM", QString::number(i + 1)},
                 {"ANO", "2025"},
                 {"DATPED", D(2025, 4, 20)},
                 {"NUMLIC", 40 + i},
                 {"EMPRESA", 12},
                 {"COD_TCE", QStringLiteral("P%1").arg(i)}});
        Inserir(*m_atual, "ICADPED",
                {{"DB", kDb}, {"PK_ICADPED", 920 + i}, {"FK_CADPED", 720 + i}, {"PRCTOT", k.Item}});
    }
    // Contract 201 gets a number of its own and 202 a start date, so each of the two shows one of
    // the rules checked below.
    m_atual->ExecSQL("UPDATE CONTRATOS SET CONTRATONUM = 'CT-77' WHERE PK_CONTRATOS = 201");
    m_atual->ExecSQL("UPDATE CONTRATOS SET VIGENI = '2025-05-20' WHERE PK_CONTRATOS = 202");

    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Contrato);
    TFDQuery &c = dm.cdsContrato;
    QStringList empenhos;
    for (c.First(); !c.Eof(); c.Next())
        if (!c.FieldByName("EMP").IsNull())
            empenhos << QStringLiteral("%1 %2/%3 %4")
                            .arg(c.FieldByName("EMP").AsString(), c.FieldByName("MES").AsString(),
                                 c.FieldByName("EXERCICIO").AsString(),
                                 c.FieldByName("ID_COLARE").AsString());
    empenhos.sort();
    // Cases 0, 4 and 7 remain. Numbers are 20 plus the case, and month and year come from the
    // commitment's date, 15 April 2024.
    EXPECT_EQ(empenhos, (QStringList{"20 4/2024 E0", "24 4/2024 E4", "27 4/2024 E7"}));
    ASSERT_TRUE(IrPara(c, "CONTRATO", "0001/25"));
    EXPECT_EQ(c.FieldByName("NUMERO_CONTRATO").AsString(), "CT-77");
    ASSERT_TRUE(IrPara(c, "CONTRATO", "0002/25"));
    // No number is stored for 202, so the first four characters of 0002/25 serve.
    EXPECT_EQ(c.FieldByName("NUMERO_CONTRATO").AsString(), "0002");
    // May, from the start of validity on 20 May, although the contract was signed in March.
    EXPECT_EQ(c.FieldByName("MES").AsInteger(), 5);

    dm.AbrirLista(TListaConsulta::Pedido);
    TFDQuery &p = dm.cdsPedido;
    QStringList pedidos;
    for (p.First(); !p.Eof(); p.Next())
        if (!p.FieldByName("PEDIDO").IsNull())
            pedidos << QStringLiteral("%1 %2/%3 %4")
                           .arg(p.FieldByName("PEDIDO").AsString(), p.FieldByName("MES").AsString(),
                                p.FieldByName("EXERCICIO").AsString(), p.FieldByName("ID_COLARE").AsString());
    pedidos.sort();
    // Cases 0, 4 and 6, numbered case plus one. Case 6 is the adhesion, accepted for orders only;
    // case 7 is missing because its item is worth 0.
    EXPECT_EQ(pedidos, (QStringList{"0001/25 4/2025 P0", "0005/25 4/2025 P4", "0007/25 4/2025 P6"}));
}

// The maintenance lists take only rows that carry their own date, contract or order number; an order
// without a process of its own shows its bidding's.
TEST_F(DMConsultaTest, TheMaintenanceListsTakeOnlyRowsWithTheirDateContractOrNumber) {
    const QString ano = QStringLiteral(";2025;0;;;;;;"); // the whole year
    // Written as plain SQL because Lic sets DATAE each time, and this bidding must have no date.
    m_atual->ExecSQL("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, CODMOD) "
                     "VALUES (1, 113, 13, 12, '000013/25', '2025', 1)");
    // Has no signing date, the reason it must stay out.
    Inserir(*m_atual, "CONTRATOS",
            {{"DB", kDb}, {"PK_CONTRATOS", 230}, {"CODIGO", "0030/25"}, {"EMPRESA", 12}, {"ANO", "2025"}});
    // Lacks the CONTRATO text although it is linked to 202; 331 below has both and must appear.
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 330},
             {"FK_CONTRATOS", 202},
             {"TERMO", "00005/25"},
             {"DTLAN", D(2025, 8, 1)}});
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 331},
             {"FK_CONTRATOS", 202},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00006/25"},
             {"DTLAN", D(2025, 8, 2)}});
    // The two orders differ only in NUMPED, so the null one can be missing for no other reason.
    for (const auto &[pk, numped] :
         {std::pair<int, QVariant>{730, QVariant()}, {731, QStringLiteral("00031/25")}})
        Inserir(*m_atual, "CADPED",
                {{"DB", kDb},
                 {"PK_CADPED", pk},
                 {"NUMPED", numped},
                 {"EMPRESA", 12},
                 {"ANO", "2025"},
                 {"DATPED", D(2025, 8, 3)},
                 {"NUMLIC", 1}});

    TDMConsulta dm(Opcoes());
    dm.CarregaLicitacao(ano);
    QStringList lic = Coluna(dm.MtLic, "proclic");
    // The positive check next to it makes sure the list did not simply come back empty.
    EXPECT_FALSE(lic.contains("000013/25")) << lic.join(',').toStdString();
    EXPECT_TRUE(lic.contains("000001/25"));
    dm.CarregaContrato(ano);
    QStringList contratos = Coluna(dm.MtContrato, "CODIGO");
    contratos.sort();
    EXPECT_EQ(contratos, (QStringList{"0001/25", "0002/25"}));
    dm.CarregaAditivo(ano);
    QStringList termos = Coluna(dm.MtAditivo, "TERMO");
    EXPECT_TRUE(termos.contains("00006/25"));
    EXPECT_FALSE(termos.contains("00005/25"));
    dm.CarregaPedido(ano);
    EXPECT_EQ(Coluna(dm.MtPedido, "NUMPED"), QStringList{"00031/25"});
    // The order stores no process, so this comes from bidding 1 through NUMLIC.
    EXPECT_EQ(dm.MtPedido.FieldByName("PROCLIC").AsString(), "000001/25");
}

// Commitments other than payroll: a budget line of the result account 3211 or a budgeted one, the
// expense category of the commitment's own former classification first, each part of the expense
// text the commitment's former one unless empty; the kind of a carried commitment. Payment orders
// paying a payroll element of the commitment's former category, amounts without a value shown as 0.
TEST_F(DMConsultaTest, CommitmentsAndPaymentsAreChosenByBudgetLineAndCategoryFormerClassificationFirst) {
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
    // 402 is let in by its account 3211 and 404 by not being extra-budgetary. 403 has neither. 404
    // carries no classification, which leaves gaps in the expense text.
    const struct {
        int pk, ficha;
        const char *extra, *balco, *codlo, *cfpro;
    } linhas[] = {{402, 2, "S", "32110000", "030100", "10.301.0001.2002"},
                  {403, 3, "S", "11110000", "030100", "10.301.0001.2002"},
                  {404, 4, "N", "11110000", nullptr, nullptr}};
    auto nulo = [](const char *v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
    for (const auto &l : linhas)
        Inserir(*m_atual, "DESDIS",
                {{"DB", kDb},
                 {"PK_DESDIS", l.pk},
                 {"FICHA", l.ficha},
                 {"EMPRESA", 12},
                 {"EXTRA", l.extra},
                 {"BALCO", l.balco},
                 {"CODLO", nulo(l.codlo)},
                 {"CFPRO", nulo(l.cfpro)}});
    const struct {
        int pk, desdis, nempg;
        const char *catec, *catecAnt, *codloAnt, *cfproAnt, *tpemResto;
    } empenhos[] = {
        {531, 402, 31, "3.3.90.30.00", " ", "", "12.361.0001.2003", "RP"},
        {532, 403, 32, "3.3.90.30.00", nullptr, nullptr, nullptr, nullptr},
        {533, 404, 33, "3.1.90.11.00", "3.3.90.39.00", "0401", nullptr, nullptr},
        {534, 404, 34, "3.3.90.04.00", "3.1.90.04.00", nullptr, nullptr, nullptr},
        {535, 404, 35, "3.3.90.11.00", "3.3.90.92.00", nullptr, nullptr, nullptr},
    };
    // The line's number follows from its key, 402 giving 2, which keeps FICHA in step with the
    // rows above.
    for (const auto &e : empenhos)
        Inserir(*m_atual, "DESPES",
                {{"DB", kDb},
                 {"PK_DESPES", e.pk},
                 {"PKEMP", e.pk},
                 {"PKEMPR", e.pk},
                 {"FK_DESDIS", e.desdis},
                 {"FICHA", e.desdis - 400},
                 {"NEMPG", e.nempg},
                 {"DATAE", D(2025, 5, 10)},
                 {"TPEM", "OR"},
                 {"TPEM_RESTO", nulo(e.tpemResto)},
                 {"CATEC", e.catec},
                 {"CATEC_ANT", nulo(e.catecAnt)},
                 {"CODLO_ANT", nulo(e.codloAnt)},
                 {"CFPRO_ANT", nulo(e.cfproAnt)}});

    TDMConsulta dm(Opcoes());
    dm.CarregaEmpenho(QStringLiteral(";2025;5;;;;;;"), false);
    TClientDataSet &mt = dm.MtEmpenho;
    QStringList lidos;
    for (mt.First(); !mt.Eof(); mt.Next())
        lidos << mt.FieldByName("NEMPG").AsString() + " " + mt.FieldByName("TPEM").AsString() + " " +
                     mt.FieldByName("DESPESA").AsString();
    lidos.sort();
    // 31 shows RP in place of OR and mixes the line's unit with its own former programme. 33 has
    // no programme, so that part and its separator go. 35 keeps the category alone. 34 is missing
    // as payroll.
    EXPECT_EQ(lidos, (QStringList{"31 RP 030100 - 12.361.0001.2003 - 3.3.90.30.00",
                                  "33 OR 0401 - 3.3.90.39.00", "35 OR 3.3.90.92.00"}));

    // Orders paying 534 (element 04 by its former category), 531 (30) and 535 (92, its current 11).
    const struct { int pk, seq, pkemp; } ordens[] = {{611, 11, 534}, {612, 12, 531}, {613, 13, 535}};
    for (const auto &o : ordens) {
        // VALOR is left out, to see what the list shows for a missing amount.
        Inserir(*m_atual, "ORDPAG",
                {{"DB", kDb},
                 {"PK_ORDPAG", o.pk},
                 {"ORDPG", o.seq},
                 {"ORDPGSEQ", o.seq},
                 {"EMPRESA", 12},
                 {"DATAE", D(2025, 5, 20)}});
        Inserir(*m_atual, "SUBORD",
                {{"DB", kDb}, {"ORDPG", o.seq}, {"FK_ORDPAG", o.pk}, {"PKEMP", o.pkemp}, {"NUMSUB", 1}});
    }
    dm.CarregaPagto(QStringLiteral(";2025;5;;;;;;"));
    TClientDataSet &pg = dm.MtPagto;
    // Only the order for 534 remains: its former element 04 counts as payroll. The former 92 of
    // 535 rules that one out despite its current 11.
    EXPECT_EQ(Coluna(pg, "ORDPGSEQ"), QStringList{"11"});
    pg.First();
    EXPECT_EQ(pg.FieldByName("VALOR").AsString(), "0");
    EXPECT_EQ(pg.FieldByName("DESCO").AsString(), "0");
}

// The rescission list: only contracts cancelled in 2019 or later with cancellation kind 2, through
// their "00000/00" row described as cancelled; the year is the cancellation row's, the key its own.
TEST_F(DMConsultaTest, ARescissionIsListedOnlyForAKindTwoCancellationFrom2019WithItsCancelledRow) {
    // One contract with its amendment row for each case; all but the first break a single
    // condition.
    struct TCaso {
        const char *Codigo;
        QVariant DtAnula;
        const char *TipoAnu;
        const char *Termo;
        const char *Descricao;
    };
    const TCaso casos[] = {
        {"0003/25", D(2019, 1, 1), "2", "00000/00", "Anulado"},   // the first day that counts
        {"0004/25", D(2018, 12, 31), "2", "00000/00", "ANULADO"}, // cancelled before 2019
        {"0005/25", D(2025, 2, 1), "1", "00000/00", "ANULADO"},   // another kind of cancellation
        {"0006/25", D(2025, 2, 1), "2", "00000/00", "ADITIVO"},   // the row is no cancellation
        {"0007/25", QVariant(), "2", "00000/00", "ANULADO"},      // not cancelled
        {"0008/25", D(2025, 2, 1), "2", "00001/25", "ANULADO"},   // an amendment, not the term
    };
    // Raised before use, so the contracts get 211 to 216 and their amendment rows 311 to 316.
    int pk = 210;
    for (const TCaso &c : casos) {
        ++pk;
        Inserir(*m_atual, "CONTRATOS",
                {{"DB", kDb},
                 {"PK_CONTRATOS", pk},
                 {"CODIGO", c.Codigo},
                 {"EMPRESA", 12},
                 {"ANO", "2025"},
                 {"NUMLIC", pk - 200},
                 {"DTASSI", D(2025, 1, 5)},
                 {"DTANULA", c.DtAnula},
                 {"TIPOANU", c.TipoAnu},
                 {"CODMOTIVORESCISAOTCE", 19},
                 {"CODTIPORESCISAOTCE", 3}});
        // All rows are dated 10 February 2024, a year that differs from the contracts' 2025 and
        // their cancellation dates, so the source of each column can be told.
        Inserir(*m_atual, "CONTRATOSADITAMENTO",
                {{"DB", kDb},
                 {"PK_CONTRATOSADITAMENTO", pk + 100},
                 {"FK_CONTRATOS", pk},
                 {"CONTRATO", c.Codigo},
                 {"TERMO", c.Termo},
                 {"DTLAN", D(2024, 2, 10)},
                 {"DESCRICAO", c.Descricao}});
    }
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Rescisao);
    TFDQuery &r = dm.cdsVisualizaRescisao;
    QStringList contratos = Coluna(r, "CONTRATO");
    contratos.sort();
    // 0001/25 is the seeded rescission; of the new ones only the first case passes.
    EXPECT_EQ(contratos, (QStringList{"0001/25", "0003/25"}));
    ASSERT_TRUE(IrPara(r, "CONTRATO", "0003/25"));
    // From the cancellation row's date, not from the contract's year 2025 or its cancellation in
    // 2019.
    EXPECT_EQ(r.FieldByName("EXERCICIO").AsInteger(), 2024);
    EXPECT_EQ(r.FieldByName("TERMO").AsString(), "00000/00");
    EXPECT_EQ(r.FieldByName("DATA_RESCISAO").AsDate(), D(2024, 2, 10));
    // The contract with key 211 was given bidding number 211 - 200 = 11.
    EXPECT_EQ(r.FieldByName("NUMLIC").AsInteger(), 11);
    EXPECT_EQ(r.FieldByName("EMPRESA").AsInteger(), 12);
    EXPECT_EQ(r.FieldByName("ENVIOU_TCE").AsString(), QStringLiteral("Não Enviado"));
    // The cancellation row has no court key, which also makes the state "Não Enviado".
    EXPECT_TRUE(r.FieldByName("ID_COLARE").IsNull());
    EXPECT_TRUE(r.FieldByName("MOTIVO_RESCISAO").IsNull()); // reasons go from 1 to 18
    EXPECT_EQ(r.FieldByName("TIPO_RESCISAO").AsString(),
              QStringLiteral("Art. 79, inciso III, Lei 8.666/93 (judicial)"));
}

// The amendment list's columns: the number of contract and term, the year from the term, the month
// of the opening, the contract's object cut to 60 and its court key; newest contracts first.
TEST_F(DMConsultaTest, AnAmendmentShowsItsNumberYearMonthObjectAndTheContractsKeyNewestContractFirst) {
    const QString objeto =
        QStringLiteral("REFORMA DA ESCOLA MUNICIPAL JOSE DA SILVA E AMPLIACAO DO PATIO COBERTO");
    // Guards the test's own data: with a text of 60 or fewer the cut would go unnoticed.
    ASSERT_GT(objeto.size(), 60);
    Inserir(*m_atual, "CONTRATOS",
            {{"DB", kDb},
             {"PK_CONTRATOS", 209},
             {"CODIGO", "0009/24"},
             {"EMPRESA", 12},
             {"ANO", "2024"},
             {"DTASSI", D(2024, 4, 2)},
             {"OBJETO", objeto},
             {"SEQTCE", 700}});
    // The signing date in July and the opening in August differ on purpose, so the month shows
    // which of them is used.
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 309},
             {"FK_CONTRATOS", 209},
             {"CONTRATO", "0009/24"},
             {"TERMO", "00003/24"},
             {"DTLAN", D(2024, 7, 30)},
             {"DATAABERTURA", D(2024, 8, 5)},
             {"DATAENCERRAMENTO", D(2024, 12, 31)},
             {"CODTCE", "91"}});
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 310},
             {"FK_CONTRATOS", 202},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00001/25"},
             {"DTLAN", D(2025, 6, 10)},
             {"DATAABERTURA", D(2025, 7, 1)}});
    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Aditivo);
    TFDQuery &a = dm.cdsAditivo;
    // The older contract was inserted first, so this order has to come from the list itself.
    EXPECT_EQ(Coluna(a, "CONTRATO"), (QStringList{"0002/25", "0009/24"}));
    ASSERT_TRUE(IrPara(a, "CONTRATO", "0009/24"));
    // The parts before the slash joined: 0009 and 00003.
    EXPECT_EQ(a.FieldByName("NUMEROCONTRATOADITIVO").AsString(), "000900003");
    EXPECT_EQ(a.FieldByName("EXERCICIO").AsString(), "2024");
    // August, from the opening on 5 August and not from the date of 30 July.
    EXPECT_EQ(a.FieldByName("MES").AsInteger(), 8);
    EXPECT_EQ(a.FieldByName("DATAFIRMATURA").AsDate(), D(2024, 7, 30));
    EXPECT_EQ(a.FieldByName("DATAINICIAL").AsDate(), D(2024, 8, 5));
    EXPECT_EQ(a.FieldByName("DATAFINAL").AsDate(), D(2024, 12, 31));
    EXPECT_EQ(a.FieldByName("OBJETO").AsString(), objeto.left(60));
    // The contract's SEQTCE; the amendment's own key, 91, is in ID_COLARE.
    EXPECT_EQ(a.FieldByName("CHAVECOLARECONTRATO").AsInteger(), 700);
    EXPECT_EQ(a.FieldByName("EMPRESANOME").AsString(), "12 - PREFEITURA");
    EXPECT_EQ(a.FieldByName("ID_COLARE").AsString().trimmed(), "91");
    ASSERT_TRUE(IrPara(a, "CONTRATO", "0002/25"));
    EXPECT_EQ(a.FieldByName("EXERCICIO").AsString(), "2025");
    EXPECT_EQ(a.FieldByName("MES").AsInteger(), 7);
    EXPECT_EQ(a.FieldByName("CHAVECOLARECONTRATO").AsInteger(), 600);
}

// The orders' maintenance: the previous exercise's keys of the same entity, number and year; an
// emptied key stored as null and the status in capitals.
TEST_F(DMConsultaTest, PedidoMostraAChaveDoExercicioAnteriorDoMesmoNumeroEAnoEGravaAEdicao) {
    // Fills NUMPED, which the maintenance lists by, and a date in March 2025 so that the March
    // filter takes the row. Values in extra replace the defaults.
    const auto pedido = [](TFDConnection &c, int pk, const char *numped, const char *ano,
                           const QVariantMap &extra) {
        QVariantMap v{{"DB", kDb},     {"PK_CADPED", pk}, {"NUMPED", numped},
                      {"EMPRESA", 12}, {"ANO", ano},      {"DATPED", D(2025, 3, 10)}};
        v.insert(extra);
        Inserir(c, "CADPED", v);
    };
    pedido(*m_atual, 701, "00012/25", "2025", {{"COD_TCE", "P-1"}, {"ENVIO_TCE", "I"}});
    pedido(*m_atual, 702, "00013/25", "2025", {});
    {
        auto ant = Anterior();
        pedido(*ant, 9701, "00012/25", "2025",
               {{"COD_TCE", "P-ANT"}, {"ENVIO_TCE", "I"}, {"DTENVIO_TCE", D(2025, 3, 12)}});
        // Same entity and number as the current 702 but year 2024, so its key must not be shown
        // there.
        pedido(*ant, 9702, "00013/25", "2024", {{"COD_TCE", "OUTRO-ANO"}});
    }
    TDMConsulta dm(Opcoes());
    dm.CarregaPedido(kFiltroMarco);
    TClientDataSet &mt = dm.MtPedido;
    ASSERT_EQ(Coluna(mt, "NUMPED"), (QStringList{"00012/25", "00013/25"}));
    ASSERT_TRUE(IrPara(mt, "NUMPED", "00012/25"));
    EXPECT_EQ(mt.FieldByName("COD_TCE_ANT").AsString(), "P-ANT");
    EXPECT_EQ(mt.FieldByName("ENVIO_TCE_ANT").AsString(), "I");
    EXPECT_EQ(mt.FieldByName("DTENVIO_TCE_ANT").AsDate(), D(2025, 3, 12));
    ASSERT_TRUE(IrPara(mt, "NUMPED", "00013/25"));
    EXPECT_TRUE(mt.FieldByName("COD_TCE_ANT").IsNull()) << "the order there is of another year";
    // Nothing was typed yet, and the former keys alone are no edit.
    EXPECT_FALSE(dm.SalvaPedido());

    ASSERT_TRUE(IrPara(mt, "NUMPED", "00012/25"));
    mt.Edit();
    // An order's key may be emptied; it is stored as null and not as an empty text.
    mt.FieldByName("COD_TCE").Clear();
    mt.FieldByName("ENVIO_TCE").SetAsString("c");
    mt.Post();
    EXPECT_TRUE(dm.SalvaPedido());
    EXPECT_TRUE(Escalar("SELECT COD_TCE FROM CADPED WHERE PK_CADPED = 701").isNull());
    EXPECT_EQ(Escalar("SELECT ENVIO_TCE FROM CADPED WHERE PK_CADPED = 701").toString().trimmed(), "C");
    EXPECT_EQ(LogsDe("CADPED"), 1);
}

// Turning "20A5" into a number inside a query could fail the whole list, so the checks cover each
// list's opening as well as the affected rows.
TEST_F(DMConsultaTest, AYearStoredWithALetterLeavesEveryListOpenWithoutItsYear) {
    // A bidding and a contract whose year was typed "20A5": each list still opens, lists them
    // without an exercise and keeps the others' years.
    Lic(110, 10, 12, "000010/25", 1, "PP01", D(2025, 3, 28), {{"ANO", "20A5"}});
    Inserir(*m_atual, "CONTRATOS",
            {{"DB", kDb}, {"PK_CONTRATOS", 203}, {"CODIGO", "0003/25"}, {"EMPRESA", 12}, {"ANO", "20A5"},
             {"DTASSI", D(2025, 3, 6)}, {"SEQTCE", 601}});
    TDMConsulta dm(Opcoes());
    ASSERT_NO_THROW(dm.AbrirLista(TListaConsulta::Licitacoes));
    TFDQuery &l = dm.cdsLicitacoes;
    ASSERT_TRUE(IrPara(l, "PROCLIC", "000010/25"));
    // The unreadable year becomes null in this row alone; its neighbour below keeps 2025.
    EXPECT_TRUE(l.FieldByName("EXERCICIO").IsNull());
    ASSERT_TRUE(IrPara(l, "PROCLIC", "000001/25"));
    EXPECT_EQ(l.FieldByName("EXERCICIO").AsInteger(), 2025);
    // The contract list has the second bad year, while the others are opened to see that none
    // fails on either row.
    for (TListaConsulta lista : {TListaConsulta::Licitacoes2, TListaConsulta::Dispensa, TListaConsulta::Contrato,
                                 TListaConsulta::Aditivo, TListaConsulta::Pedido, TListaConsulta::Rescisao})
        EXPECT_NO_THROW(dm.AbrirLista(lista)) << int(lista);
    QStringList contratos = Coluna(dm.cdsContrato, "CONTRATO");
    contratos.sort();
    EXPECT_EQ(contratos, (QStringList{"0001/25", "0002/25", "0003/25"}));
}

TEST_F(DMConsultaTest, TheBiddingMaintenanceLoadsABiddingWhoseYearHasALetterWithoutItsYear) {
    // The bidding of the year typed "20A5" is one the maintenance is there to repair: the load lists
    // it without a year, the other biddings with theirs and the previous exercise's keys.
    Lic(110, 10, 12, "000010/25", 1, "PP01", D(2025, 3, 28), {{"ANO", "20A5"}, {"CODTCE", "K10"}});
    TDMConsulta dm(Opcoes());
    TClientDataSet &mt = dm.MtLic;
    ASSERT_NO_THROW(dm.CarregaLicitacao(QStringLiteral(";;;;;;;;")));
    // The seven seeded biddings and the one added here.
    EXPECT_EQ(mt.RecordCount(), 8);
    ASSERT_TRUE(IrPara(mt, "proclic", "000010/25"));
    EXPECT_TRUE(mt.FieldByName("ano").IsNull());
    EXPECT_EQ(mt.FieldByName("codtce").AsString(), "K10");
    ASSERT_TRUE(IrPara(mt, "proclic", "000001/25"));
    EXPECT_EQ(mt.FieldByName("ano").AsInteger(), 2025);
    EXPECT_EQ(mt.FieldByName("codtce_ant").AsString(), "OLD-1");
    // Replacing the unreadable year by null on loading must not look like an edit, or a save could
    // act on it.
    EXPECT_EQ(mt.ChangeCount(), 0);
    // The year of the filter is compared with the year as stored.
    dm.CarregaLicitacao(QStringLiteral("12 - PREFEITURA;2025;3;;;;;;"));
    // 110 is of entity 12 and dated in March, but its stored "20A5" is not equal to 2025, so it is
    // left out without an error.
    EXPECT_EQ(Coluna(mt, "proclic"), (QStringList{"000001/25", "000002/25", "000003/25"}));
}

// The modality is a long text with an accent; both loads must return it complete, the amendment
// reading it from its contract.
TEST_F(DMConsultaTest, TheContractAndAmendmentMaintenanceShowTheContractsWholeModality) {
    m_atual->ExecSQL("UPDATE CONTRATOS SET MODALI = 'PREGÃO PRESENCIAL' WHERE PK_CONTRATOS = 202");
    // Dated in March so that the month filter used below takes it.
    Inserir(*m_atual, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 302},
             {"FK_CONTRATOS", 202},
             {"CONTRATO", "0002/25"},
             {"TERMO", "00001/25"},
             {"DTLAN", D(2025, 3, 9)}});
    TDMConsulta dm(Opcoes());
    dm.CarregaContrato(QStringLiteral(";2025;3;;0002;;;;"));
    ASSERT_EQ(dm.MtContrato.RecordCount(), 1);
    EXPECT_EQ(dm.MtContrato.FieldByName("MODALI").AsString(), QStringLiteral("PREGÃO PRESENCIAL"));
    dm.CarregaAditivo(QStringLiteral(";2025;3;;0002;;;;"));
    ASSERT_EQ(dm.MtAditivo.RecordCount(), 1);
    EXPECT_EQ(dm.MtAditivo.FieldByName("MODALI").AsString(), QStringLiteral("PREGÃO PRESENCIAL"));
}

// The modality, entity and document-model tables are one for the whole file (their codes are unique in
// it): a row kept under another entity number of the file still names the modality, the entity and the
// notice's model of this entity's records, as the court sends read them.
TEST_F(DMConsultaTest, ListsReadModalityEntityAndModelRowsKeptUnderAnotherDbOfTheFile) {
    TFDConnection &c = *m_atual;
    // The new codes 4 and 5 exist under DB 2 alone, so a lookup limited to DB 1 would leave the
    // biddings below without a modality.
    Inserir(c, "MODLIC", {{"DB", 2}, {"PK_MODLIC", 4}, {"CODMOD", 4}, {"DESCMODLEI", "PREGAO"}});
    Inserir(c, "MODLIC", {{"DB", 2}, {"PK_MODLIC", 5}, {"CODMOD", 5}, {"DESCMODLEI", "INEXIGIBILIDADE"}});
    Inserir(c, "MODELO_RTF", {{"DB", 2}, {"CODIGO", 9}, {"TITULO", "EDITAL"}, {"CODIGO_TCE", 7}});
    Inserir(c, "TABEMPRESA", {{"DB", 2}, {"EMPRESA", 14}, {"NOME", "CAMARA"}});
    Lic(110, 10, 12, "000010/25", 4, "PP01", D(2025, 3, 28),
        {{"CODTCE", "K10"}, {"ENVIOTCE", "L2"}, {"DTENV", D(2025, 3, 28)}});
    // known as an inexigibility by its modality's description alone
    Lic(111, 11, 12, "000011/25", 5, "XX99", D(2025, 6, 3), {});
    // Model 9 is stored under DB 2 too; it has to be found for this document to count as the
    // notice.
    Inserir(c, "DOCUMENTOS_RTF",
            {{"DB", kDb},
             {"PK_DOCUMENTOS_RTF", 1},
             {"ID_DOC", 1},
             {"TIPO", 9},
             {"NUMLIC", 10},
             {"TPARQDIGITAL", "PDF"},
             {"NOME_ARQDIGITAL_TCE", "PDF-10"}});
    Inserir(c, "CONTRATOS",
            {{"DB", kDb}, {"PK_CONTRATOS", 203}, {"CODIGO", "0003/25"}, {"EMPRESA", 14}, {"ANO", "2025"}});
    Inserir(c, "CONTRATOSADITAMENTO",
            {{"DB", kDb},
             {"PK_CONTRATOSADITAMENTO", 302},
             {"FK_CONTRATOS", 203},
             {"CONTRATO", "0003/25"},
             {"TERMO", "00001/25"},
             {"DTLAN", D(2025, 7, 1)}});

    TDMConsulta dm(Opcoes());
    dm.AbrirLista(TListaConsulta::Licitacoes);
    TFDQuery &l1 = dm.cdsLicitacoes;
    // 000010/25 is present although its modality row belongs to another DB.
    EXPECT_EQ(Coluna(l1, "PROCLIC"),
              (QStringList{"000001/25", "000002/25", "000006/25", "000007/25", "000010/25"}));
    ASSERT_TRUE(IrPara(l1, "PROCLIC", "000010/25"));
    EXPECT_EQ(l1.FieldByName("IDDOCUMENTOPDF").AsString().trimmed(), "PDF-10");
    EXPECT_EQ(l1.FieldByName("ENVIOU_TCE").AsString(), "Enviado");

    dm.AbrirLista(TListaConsulta::Licitacoes2);
    // The same holds in phase 2, where its L2 mark counts.
    EXPECT_EQ(Coluna(dm.cdsLicitacoes2, "PROCLIC"), (QStringList{"000001/25", "000010/25"}));

    dm.AbrirLista(TListaConsulta::Dispensa);
    TFDQuery &d = dm.cdsDispensa;
    EXPECT_EQ(Coluna(d, "PROCLIC"), (QStringList{"000004/25", "000005/25", "000011/25"}));
    ASSERT_TRUE(IrPara(d, "PROCLIC", "000011/25"));
    // Type 2 can come only from the description INEXIGIBILIDADE, as neither the code XX99 nor an
    // article names it.
    EXPECT_EQ(d.FieldByName("CODTIPOPROCESSO").AsInteger(), 2);

    // These three lists show a CONTRATO column and the entity's name. The amendment is linked to
    // contract 203, so one search serves them all.
    for (TListaConsulta lista : {TListaConsulta::Contrato, TListaConsulta::Pedido, TListaConsulta::Aditivo}) {
        dm.AbrirLista(lista);
        TFDQuery &q = dm.Lista(lista);
        ASSERT_TRUE(IrPara(q, "CONTRATO", "0003/25")) << int(lista);
        // Number and name joined; the name CAMARA is stored under DB 2.
        EXPECT_EQ(q.FieldByName("EMPRESANOME").AsString().trimmed(), "14 - CAMARA") << int(lista);
    }
}
