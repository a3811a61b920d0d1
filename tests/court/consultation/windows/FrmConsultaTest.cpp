/*
 * Drives the consultation window against the fixture's database the way a user would: it sets
 * years, kinds and filters, types into boxes and clicks buttons, then checks the grids, the
 * recorded dialogs, the print preview or the stored rows. Tests get their window from Janela and
 * reach a grid's rows through the model that DoGrid returns. Dialogs pile up in the shared
 * recorder, so it is cleared before a step whose messages are counted. Changes to the database
 * that must affect opening are made before the window is created.
 */
#include "court/consultation/ConsultaFixture.h"

#include "court/client/windows/FrmConsulta.h"
#include "foundation/core/DM.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QHeaderView>

namespace {

// Reads one field from every row, in the order of the model, as the text shown. Comparing the
// result with a list therefore checks row count and order along with the values; trimming keeps
// padding blanks out of it.
QStringList Coluna(TDataSetTableModel *m, const QString &campo) {
    QStringList r;
    const int c = m->ColumnOf(campo);
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->data(m->index(i, c), Qt::DisplayRole).toString().trimmed();
    return r;
}

// Counts the error dialogs recorded since the last Clear. Other kinds of message are ignored, so a
// test can allow an information box and still demand zero errors.
int Erros(TRecordingDialogService &d) {
    int n = 0;
    for (const auto &r : d.Registros())
        n += r.Kind == TMsgDlgType::mtError;
    return n;
}

} // namespace

class FrmConsultaTest : public ConsultaFixture {
protected:
    // Opens the window on the fixture's data with a login callback that returns a null string.
    // Showing it and running the event loop once lets the work queued by the opening finish before
    // a test looks at anything. The caller owns the window, which is destroyed when the test ends.
    std::unique_ptr<TFrmConsulta> Janela() {
        TFrmConsultaOpcoes o;
        o.Dados = Opcoes();
        o.Login = [] { return QString(); };
        auto w = std::make_unique<TFrmConsulta>(o);
        w->show();
        QApplication::processEvents();
        return w;
    }
};

// Follows the first page through search, status filter, print and change of kind on one window.
// Each step starts from the state the previous one left, so the order of the steps matters.
TEST_F(FrmConsultaTest, ConsultaFiltraPintaEImprime) {
    auto w = Janela();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta Dados Enviados"));
    EXPECT_EQ(w->cbxEmpresa->currentData().toString(), "12");
    EXPECT_EQ(w->edmano->value(), 2026);
    EXPECT_EQ(w->edtAno->value(), 2026) << "the lists start at the exercise in use";
    auto *m = TDataSetTableModel::DoGrid(w->grdEnviarDados);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 0) << "the fixture's biddings are of 2025";
    w->edtAno->setValue(2025);
    w->btnBuscar->click();
    // 2025's phase-1 biddings of the main entity, sent and not sent.
    EXPECT_EQ(Coluna(m, "PROCLIC"), (QStringList{"000001/25", "000002/25", "000007/25"}));
    const int st = m->ColumnOf("ENVIOU_TCE");
    // Row 0 is 000001/25, which has been sent, and its status cell is green; row 2 is 000007/25,
    // not sent, and red. The row numbers rely on the order checked just above.
    EXPECT_EQ(m->data(m->index(0, st), Qt::BackgroundRole).value<QColor>(), QColor(0, 175, 105));
    EXPECT_EQ(m->data(m->index(2, st), Qt::BackgroundRole).value<QColor>(), QColor(200, 60, 60));
    EXPECT_EQ(m->data(m->index(0, m->ColumnOf("PROCESSOPORLOTE")), Qt::DisplayRole).toString(), "Sim");
    EXPECT_TRUE(w->grdEnviarDados->isColumnHidden(m->ColumnOf("MODLIC")));

    w->SetFiltro(1); // "Enviados"
    EXPECT_EQ(Coluna(m, "PROCLIC"), QStringList{"000001/25"});
    // Back to "Ambos", so that the print below has unsent biddings to show too.
    w->SetFiltro(2);

    std::vector<QString> previstos;
    // The handler is static and captures a local vector by reference. It is reset right after the
    // click, because a later preview would otherwise write to a vector that no longer exists.
    TReport::SetPreviewHandler([&](const TReportDocument &d) { previstos.push_back(d.TraceText()); });
    w->btn_imprimir->click();
    TReport::SetPreviewHandler({});
    ASSERT_EQ(previstos.size(), 1u);
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("Situação da Licitação - Fase 1")));
    EXPECT_TRUE(previstos[0].contains("000007/25"));
    // This bidding is not among the rows of the grid, so finding it would mean the report ignores
    // the filter.
    EXPECT_FALSE(previstos[0].contains("000006/25"));

    // A contract or order code on a list that has neither column filters nothing and raises nothing.
    w->edtCodigo->setText("12  /24");
    // Setting the text does not move the focus, so the exit handler is called directly to get the
    // normalised number.
    w->edtCodigoExit();
    EXPECT_EQ(w->edtCodigo->text(), "0012/24");
    EXPECT_EQ(Erros(*m_dialogos), 0);
    EXPECT_EQ(m->rowCount(), 3);
    w->SetTipo(3);
    // The model is fetched again after a change of kind, since the grid may now show another list.
    auto *d = TDataSetTableModel::DoGrid(w->grdEnviarDados);
    EXPECT_EQ(Coluna(d, "PROCLIC"), (QStringList{"000004/25", "000005/25"}));
    EXPECT_EQ(Erros(*m_dialogos), 0);

    // Kinds without a list show nothing; a later entity change does nothing.
    w->SetTipo(2);
    EXPECT_EQ(TDataSetTableModel::DoGrid(w->grdEnviarDados)->rowCount(), 0);
    w->cbxEmpresa->setCurrentIndex(0);
    EXPECT_EQ(Erros(*m_dialogos), 0);
}

// Covers editing and saving on the maintenance page, both with the save button and through a
// change of item, while a second data module keeps its own entity throughout.
TEST_F(FrmConsultaTest, ManutencaoSalvaEdicoesSemMexerNaEntidadeDoPrograma) {
    TDM programa;
    // The program's entity is set to 1 while the window works on another one. The checks after the
    // search and after the change of item show that loading lists does not leak the window's
    // choice into it.
    programa.setQUVA_Empresa("1");
    auto w = Janela();
    w->RzPageControl1->setCurrentIndex(1);
    EXPECT_FALSE(w->btnimport->isHidden());
    w->edmano->setValue(2025);
    w->edmmes->setValue(3);
    w->btnmbuscar->click();
    EXPECT_EQ(programa.getQUVA_Empresa(), "1");
    auto *m = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Coluna(m, "proclic"), (QStringList{"000001/25", "000002/25", "000003/25"}));
    const int cod = m->ColumnOf("codtce");
    // Only the current year's key takes typing here; the bidding number and the previous year's
    // key are for reading.
    EXPECT_TRUE(m->flags(m->index(0, cod)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, m->ColumnOf("proclic"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, m->ColumnOf("codtce_ant"))) & Qt::ItemIsEditable);
    EXPECT_EQ(m->data(m->index(0, cod), Qt::BackgroundRole).value<QColor>(), QColor(0, 175, 105));

    m_dialogos->Clear();
    w->btnmsalvar->click(); // nothing edited: no message
    EXPECT_EQ(m_dialogos->Count(), 0);
    // Row 1 is record 102 and row 0 is record 101. Reading both back shows that the save wrote the
    // edited row and left its neighbour alone.
    ASSERT_TRUE(m->setData(m->index(1, cod), QStringLiteral("K2-NOVA"), Qt::EditRole));
    w->btnmsalvar->click();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro(s) salvo(s)!"));
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2-NOVA");
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "ABC-1");

    // Switching items saves pending edits silently, then loads the chosen list.
    ASSERT_TRUE(m->setData(m->index(0, cod), QStringLiteral("ABC-2"), Qt::EditRole));
    m_dialogos->Clear();
    // The order number is typed before the switch, so the list of orders loads with that filter
    // already in place.
    w->edtmpedido->setText("0012/24");
    w->SetItem(3);
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 101").toString(), "ABC-2");
    EXPECT_EQ(Erros(*m_dialogos), 0);
    EXPECT_TRUE(w->btnimport->isHidden());
    EXPECT_EQ(programa.getQUVA_Empresa(), "1");

    // Payroll commitments show the payroll columns instead of the send columns.
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    // Emptied first, so the order number typed above takes no part in the next filter.
    w->edtmpedido->clear();
    w->SetItem(6);
    auto *e = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    EXPECT_EQ(e->rowCount(), 1);
    EXPECT_TRUE(w->dbgridmanutencao->isColumnHidden(e->ColumnOf("COD_TCE")));
    EXPECT_FALSE(w->dbgridmanutencao->isColumnHidden(e->ColumnOf("FOLHA_CTRL_ID")));
    EXPECT_FALSE(w->dbgridmanutencao->isColumnHidden(e->ColumnOf("CODTCE_TASMOR")));
    // Going from payroll commitments back to ordinary ones checks both directions: the send
    // columns must reappear and the payroll columns must be hidden again.
    w->SetItem(5);
    e = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    EXPECT_FALSE(w->dbgridmanutencao->isColumnHidden(e->ColumnOf("COD_TCE")));
    EXPECT_TRUE(w->dbgridmanutencao->isColumnHidden(e->ColumnOf("FOLHA_CTRL_ID")));
    EXPECT_EQ(Erros(*m_dialogos), 0);
}

TEST_F(FrmConsultaTest, TrocarAEntidadeDaManutencaoSalvaAsEdicoesSemMensagemAntesDeRecarregar) {
    auto w = Janela();
    w->RzPageControl1->setCurrentIndex(1);
    w->edmano->setValue(2025);
    w->edmmes->setValue(3);
    w->btnmbuscar->click();
    auto *m = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    ASSERT_NE(m, nullptr);
    // The edit below addresses row 1, and the final query reads record 102, so the test stops here
    // if the order of the rows is not the expected one.
    ASSERT_EQ(Coluna(m, "proclic").value(1), "000002/25");
    ASSERT_TRUE(m->setData(m->index(1, m->ColumnOf("codtce")), QStringLiteral("K2-ENT"), Qt::EditRole));
    ASSERT_GE(w->cbmempresa->count(), 2);
    m_dialogos->Clear();
    // Picks an index different from the current one: 2 when it is 1, otherwise 1. Setting a combo
    // box to the index it already has emits no change signal, and nothing would be saved.
    w->cbmempresa->setCurrentIndex(w->cbmempresa->currentIndex() == 1 ? 2 : 1);
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2-ENT");
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// The maintenance year is left at its opening value, so the import runs for the exercise in use.
// The message carries the number of rows updated, and the button has to be usable again
// afterwards.
TEST_F(FrmConsultaTest, ImportarDoExercicioAnterior) {
    auto w = Janela();
    w->RzPageControl1->setCurrentIndex(1);
    m_dialogos->Clear();
    w->btnimport->click();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("2 Registro(s) atualizado(s)!"));
    EXPECT_TRUE(w->btnimport->isEnabled());
}

namespace {

// Walks the button ids upwards from 0 and stops at the first id without a button. The ids must
// therefore be consecutive from 0; a gap would cut the list short and fail the comparison.
QStringList Itens(QButtonGroup *g) {
    QStringList t;
    for (int i = 0; g->button(i); ++i)
        t << g->button(i)->text();
    return t;
}

} // namespace

// The window's pages, groups and choices as the user reads them, and the buttons of each page.
TEST_F(FrmConsultaTest, PagesGroupsAndChoicesCarryTheirCaptions) {
    auto w = Janela();
    EXPECT_EQ(w->RzPageControl1->tabText(0), "Consulta Dados Enviados");
    EXPECT_EQ(w->RzPageControl1->tabText(1), "Manutenção");
    EXPECT_EQ(w->RzPageControl1->currentIndex(), 0);
    EXPECT_EQ(w->rgpTipos->title(), "Selecione o tipo de dados que será transmitido");
    // The comparison is exact, including the blanks at the end of the third caption. The position
    // in this list is also the button's id, which is the number the other tests pass to SetTipo.
    EXPECT_EQ(Itens(w->grpTipos),
              (QStringList{"Licitação - Fase 1", "Licitação - Fase 2", "Adesão de Registro de preços   ",
                           "Dispensa / Inexigibilidade", "Registro de Licitação", "Contrato Inicial",
                           "Contrato Adtivo", "Contrato Rescisão", "Situação do Procedimento"}));
    EXPECT_EQ(w->grpTipos->checkedId(), 0);
    EXPECT_EQ(w->rgpFiltro->title(), "Filtrar registros por");
    EXPECT_EQ(Itens(w->grpFiltro), (QStringList{"Não enviados", "Enviados", "Ambos"}));
    EXPECT_EQ(w->grpFiltro->checkedId(), 2);
    EXPECT_EQ(w->rgmitem->title(), "Escolha o item a ser acertado");
    // As with the kinds, the position is the id that SetItem takes: 3 is "Pedido" and 6 is
    // "Empenho - Folha".
    EXPECT_EQ(Itens(w->grpItem), (QStringList{"Licitação", "Contrato", "Aditivo", "Pedido", "Pagto - OPS",
                                              "Empenho", "Empenho - Folha"}));
    EXPECT_EQ(w->grpItem->checkedId(), 0);
    QStringList grupos;
    // These boxes are looked up by title among the window's descendants, so the check does not
    // depend on their order or nesting.
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        grupos << g->title();
    EXPECT_TRUE(grupos.contains("Filtrar licitações"));
    EXPECT_TRUE(grupos.contains("Filtros"));
    EXPECT_EQ(w->btnBuscar->text(), "Buscar");
    EXPECT_EQ(w->btnmbuscar->text(), "Buscar");
    EXPECT_EQ(w->btn_imprimir->text(), "Imprimir");
    EXPECT_EQ(w->btnimport->text(), "Importar do\nExerc. Ant.");
    EXPECT_EQ(w->btnmsalvar->text(), "Salvar");
    EXPECT_EQ(w->btnfechar->text(), "Fechar");
    // the consultation grid takes no typing
    EXPECT_EQ(w->grdEnviarDados->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Each kind of the maintenance page shows its columns under their titles, in order, and only its
// key columns take typing; payroll commitments swap the send columns for the payroll ones.
TEST_F(FrmConsultaTest, EachMaintenanceKindShowsItsTitlesAndOnlyItsKeysTakeTyping) {
    // Adds an order and a commitment dated 10 March 2025, inside the month the loop below asks
    // for. Every item needs at least one row, because whether a column can be edited is read from
    // the cells of row 0.
    Inserir(*m_atual, "CADPED",
            {{"DB", kDb}, {"PK_CADPED", 701}, {"NUMPED", "0001/25"}, {"ANO", "2025"}, {"EMPRESA", 12},
             {"DATPED", D(2025, 3, 10)}});
    Inserir(*m_atual, "DESPES",
            {{"DB", kDb}, {"PK_DESPES", 502}, {"PKEMP", 9002}, {"PKEMPR", 8002}, {"FK_DESDIS", 401},
             {"FICHA", 1}, {"NEMPG", 11}, {"DATAE", D(2025, 3, 10)}, {"TPEM", "OR"},
             {"CATEC", "3.3.90.30.00"}});
    m_atual->ExecSQL("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 19000)");
    auto w = Janela();
    w->RzPageControl1->setCurrentIndex(1);
    w->edmano->setValue(2025);
    const QString envioAnt = "ENVIOTCE Ex. Ant.", envio = "ENVIOTCE Ex. Atual", codAnt = "CODTCE Ex. Ant.",
                  cod = "CODTCE Ex. Atual", dataAnt = "DTENVIO_TCE Ex. Ant.", data = "DTENVIO_TCE Ex. Atual";
    const QString lic = QString::fromUtf8("Licitação"), mes = QString::fromUtf8("Mês"),
                  desc = QString::fromUtf8("Descrição");
    // The six send columns in the order items 1 to 3 share. Item 5 puts the keys before the send
    // flags, so its titles are written out one by one.
    const QStringList envios{envioAnt, envio, codAnt, cod, dataAnt, data};
    // The editable titles are listed in column order, not by importance: item 5 expects the key
    // before the send flag because its columns come that way. The blank at the end of "CODTCE "
    // belongs to the title.
    const struct {
        int item;
        QStringList titulos, editaveis;
    } casos[] = {
        {0,
         QStringList{"Entidade", lic, "Modalidade", "Data", mes, "Ano", envioAnt, envio, codAnt, cod, dataAnt, data,
                     desc, "autorizacao_tce", "autorizacao_tce_ant"},
         {envio, cod, data}},
        {1, QStringList{"Contrato", "Entidade", lic, "Modalidade", "Data", mes, "Ano"} + envios + QStringList{desc},
         {envio, cod, data}},
        {2,
         QStringList{"Contrato", "Termo", "Entidade", lic, "Modalidade", "Data", mes, "Ano"} + envios +
             QStringList{desc},
         {envio, cod, data}},
        {3,
         QStringList{"Entidade", "Pedido", "Data", lic, "Modalidade", "Contrato", mes, "Ano"} + envios +
             QStringList{desc},
         {envio, cod, data}},
        {4,
         {"Entidade", QString::fromUtf8("nº OP"), "Data", "Fornecedor", mes, "Ano", "Valor", "Desconto", "CODTCE ",
          "Id. Colare Tasmor", desc},
         {"CODTCE ", "Id. Colare Tasmor"}},
        {5,
         QStringList{"Entidade", "Empenho", "Tipo", "Local - Funcional Program. - Cat. Despesa", "Fornecedor",
                     "Contrato", "Pedido", lic, "Modalidade", "Data", mes, "Ano", codAnt, cod, envioAnt, envio,
                     dataAnt, data, desc},
         {cod, envio, data}},
        {6,
         {"Entidade", "Empenho", "Tipo", "Local - Funcional Program. - Cat. Despesa", "Fornecedor", "Modalidade",
          "Data", mes, "Ano", "Id Folha Ex. Ant.", "Id Folha Ex. Atual", "Id. Colare - Tasmor", desc},
         {"Id Folha Ex. Atual", "Id. Colare - Tasmor"}},
    };
    for (const auto &c : casos) {
        // The month is set before the item is chosen, so that the list loads for the right month.
        w->edmmes->setValue(c.item == 2 ? 5 : 3); // the amendment is of May, the rest of March
        w->SetItem(c.item);
        auto *m = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
        ASSERT_NE(m, nullptr);
        // Without a row, index(0, col) would be invalid and no column would look editable, so the
        // test stops here with the item's number.
        ASSERT_GE(m->rowCount(), 1) << "item " << c.item;
        QStringList titulos, editaveis;
        // Titles are collected in the model's column order with hidden columns left out, so one
        // comparison checks which columns show, their order and their wording.
        for (int col = 0; col < m->columnCount(); ++col) {
            if (w->dbgridmanutencao->isColumnHidden(col))
                continue;
            const QString t = m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
            titulos << t;
            if (m->flags(m->index(0, col)) & Qt::ItemIsEditable)
                editaveis << t;
        }
        EXPECT_EQ(titulos, c.titulos) << "item " << c.item;
        EXPECT_EQ(editaveis, c.editaveis) << "item " << c.item;
    }
    EXPECT_EQ(Erros(*m_dialogos), 0);

    // A date typed in a wrong form is refused by its cell, which keeps what it had; nothing is raised.
    w->edmmes->setValue(3);
    // The loop ended on item 6, so the biddings of March are loaded again to get a date cell to
    // type in.
    w->SetItem(0);
    auto *m = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    const QModelIndex dt = m->index(0, m->ColumnOf("dtenvio_tce"));
    const QVariant antes = m->data(dt, Qt::EditRole);
    // Three ways to be wrong: no date at all, a day that February does not have, and a year-first
    // form with month 13.
    for (const char *errada : {"abc", "31/02/2025", "2025-13-01"}) {
        // Starts as true so that a throw, which skips the assignment, also fails the refusal check
        // below.
        bool aceitou = true;
        EXPECT_NO_THROW(aceitou = m->setData(dt, QString::fromLatin1(errada), Qt::EditRole)) << errada;
        EXPECT_FALSE(aceitou) << errada;
        EXPECT_EQ(m->data(dt, Qt::EditRole), antes) << errada;
    }
}

namespace {

// Types `numero` from the box's first position and `ano` from the position after its "/".
void Digitar(QLineEdit *e, const char *numero, const char *ano) {
    // Keys are typed at the cursor, so the box is emptied and the cursor put at the start first;
    // what an earlier case typed would otherwise mix with the new number.
    e->clear();
    e->setCursorPosition(0);
    QTest::keyClicks(e, QString::fromLatin1(numero));
    // An empty year types nothing and leaves its two positions blank.
    if (*ano) {
        // The jump is needed for short numbers: after "12" the cursor is at position 2, and "25"
        // typed there would continue the number instead of filling the year.
        e->setCursorPosition(e->inputMask().indexOf('/') + 1);
        QTest::keyClicks(e, QString::fromLatin1(ano));
    }
}

} // namespace

// A bidding box is read as the mask shows it, each unfilled position a blank: the consultation compares
// the whole box text with PROCLIC, the maintenance list takes it trimmed at the ends only.
TEST_F(FrmConsultaTest, ABiddingBoxReadsWithTheBlanksOfItsUnfilledPositions) {
    auto w = Janela();
    w->edtAno->setValue(2025);
    // Unlike the contract code box, the bidding box is not padded with zeros: 12 and 25 give "12
    // /25", which equals no stored PROCLIC, so no rows come back. Only the fully typed 000001/25
    // finds its bidding.
    const struct {
        const char *numero, *ano;
        const char *consulta;   // the PROCLIC part of the consultation filter
        int linhas;             // of the three phase-1 biddings of 2025 of the main entity
        const char *manutencao; // the bidding field of the maintenance filter list
    } casos[] = {
        {"000001", "25", "PROCLIC = '000001/25'", 1, "000001/25"},
        {"12", "", "PROCLIC = '12    /  '", 0, "12    /"},
        {"12", "25", "PROCLIC = '12    /25'", 0, "12    /25"},
    };
    auto *m = TDataSetTableModel::DoGrid(w->grdEnviarDados);
    ASSERT_NE(m, nullptr);
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.numero << "/" << c.ano);
        Digitar(w->edtLicitacao, c.numero, c.ano);
        w->btnBuscar->click();
        // The filter is split into its conditions and one of them must match whole, so a missing
        // or extra blank inside the quotes fails the check.
        EXPECT_TRUE(w->MontaFiltroLicitacao().split(" AND ").contains(QString::fromLatin1(c.consulta)))
            << w->MontaFiltroLicitacao().toStdString();
        EXPECT_EQ(m->rowCount(), c.linhas);
        Digitar(w->edtmlic, c.numero, c.ano);
        // The maintenance filter is a list separated by semicolons, in which position 3, counted
        // from 0, holds the bidding.
        EXPECT_EQ(w->MontaFiltroManutencao().split(';').value(3).toStdString(), c.manutencao);
    }
    // An untouched box adds nothing.
    w->edtLicitacao->clear();
    w->edtmlic->clear();
    EXPECT_FALSE(w->MontaFiltroLicitacao().contains("PROCLIC"));
    EXPECT_EQ(w->MontaFiltroManutencao().split(';').value(3), QString());
}

// Enter and the down arrow move on to the next control, the up arrow back, in the number boxes of both
// pages; the bidding box of the consultation searches when it is left and moves nowhere by itself.
TEST_F(FrmConsultaTest, TheNumberBoxesMoveOnWithEnterAndTheArrows) {
    auto w = Janela();
    w->activateWindow();
    // Keyboard focus exists only in an active window, so the test waits for activation before it
    // relies on focusWidget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        QLineEdit *edit;
        int pagina;
        bool move;
    } casos[] = {{w->edtCodigo, 0, true},  {w->edtermo, 0, true},      {w->edtLicitacao, 0, false},
                 {w->edtmlic, 1, true},    {w->edtmcontrato, 1, true}, {w->edtmaditivo, 1, true},
                 {w->edtmpedido, 1, true}, {w->edtmemp, 1, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        // A box on a page that is not shown cannot take the focus, so its page is brought up
        // first.
        w->RzPageControl1->setCurrentIndex(c.pagina);
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Up}) {
            // The previous key may have moved the focus away, so each key starts from the box
            // again.
            c.edit->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.edit);
            QTest::keyClick(c.edit, tecla);
            // Checks only whether the focus left the box, not which control received it; for the
            // consultation's bidding box it has to stay.
            EXPECT_EQ(QApplication::focusWidget() != c.edit, c.move) << tecla;
        }
    }
}

// Each kind of the consultation shows its list's columns in order under their titles, the send status,
// date and court key last; a column without a title shows its field name.
TEST_F(FrmConsultaTest, EachKindShowsItsColumnsUnderTheirTitles) {
    auto w = Janela();
    const QStringList envio = {"Chave COLARE", "Dt. Transmissão", "Situação"};
    const QStringList contrato = {"Empresa", "Empresa Nome", "Código", "Num. Contrato", "Empenho", "Licitação",
                                  "Mês", "Ano", "Contratado", "Contratado Nome", "Contratado Doc.", "Dt. Final",
                                  "Dt. Início", "Dt. Firmatura", "Objeto"};
    // Kind 5 has two lists that differ in one title: position 4, counted from 0, reads "Empenho"
    // for 2022 and "Pedido" for 2023.
    QStringList pedido = contrato;
    pedido[4] = "Pedido";
    const struct {
        int tipo, ano;
        QStringList titulos;
    } casos[] = {
        {0, 2022,
         QStringList{"Proc. Licitatório", "Objeto", "Nº da licitação", "Chave QUVA", "Exercício", "Mês", "Empresa",
                     "Data Prevista da Abertura", "Data Abertura", "Data Recebimento DOC", "Nº de convidados",
                     "Exclusiva ME/EPP", "Cód. Modalidade", "Nat. do Procedimento", "Critério de Julgamento",
                     "Regime de Execução", "Proc. Administrativo", "Natureza Objeto", "Descrição Nat. Objeto",
                     "Data do Edital (Convite)", "Data Publicação Edital", "Processo por Lote?",
                     "Critério desempate ME/EPP", "Subcontratação ME/EPP", "LIMITEPERCOBJETOMEEPP", "Obra",
                     "ID Documento PDF"} +
             envio},
        {1, 2022,
         QStringList{"Chave QUVA", "Proc. Licitatório", "Numero", "Exercício", "Mês", "Objeto", "Data Homologação"} +
             envio},
        {3, 2022,
         QStringList{"Proc. Licitatório", "Objeto", "Chave QUVA", "Exercício", "Mês", "EXERCICIOPROCESSO", "Empresa",
                     "Processo Adm.", "Cód. Tipo de Processo", "Cód. Natureza", "Cód. Tipo de Envio", "Chave PDF",
                     "IDFASE2DESERTAFRACASSADA"} +
             envio},
        {5, 2022, contrato + envio},
        {5, 2023, pedido + envio},
        {6, 2022,
         QStringList{"Empresa", "Empresa Nome", "Código", "Termo", "Dt. Firmatura", "Num. Contrato Adt.", "Licitação",
                     "Mês", "Ano", "Contratado", "Contratado Nome", "Contratado Documento", "Dt. Início", "Dt. Final",
                     "Objeto", "Chave Colare Contrato"} +
             envio},
        {7, 2022,
         QStringList{"Exercício", "Empresa", "Contrato", "Termo", "Data Recisão", "Chave QUVA", "Motivo Recisão",
                     "Tipo Recisão"} +
             envio},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.ano);
        // The year goes first, because kind 5 picks its list by the year in the box at the moment
        // the kind is chosen.
        w->edtAno->setValue(c.ano);
        w->SetTipo(c.tipo);
        auto *m = TDataSetTableModel::DoGrid(w->grdEnviarDados);
        ASSERT_NE(m, nullptr);
        QStringList t;
        QHeaderView *h = w->grdEnviarDados->horizontalHeader();
        // Here v is the position on screen and logicalIndex turns it into the model's column. The
        // titles are thus read from left to right as the user sees them, even where columns have
        // been moved.
        for (int v = 0; v < h->count(); ++v)
            if (const int col = h->logicalIndex(v); !w->grdEnviarDados->isColumnHidden(col))
                t << m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(t, c.titulos);
    }
}

// A list the database refuses while the window opens (a column of the biddings lost) is told by the
// application's error handler in Portuguese, naming the missing column, not in the engine's words; the
// window stays open.
TEST_F(FrmConsultaTest, AListTheDatabaseRefusesOnOpeningIsToldInPortugueseAndTheWindowStaysOpen) {
    // The column is renamed before the window exists, because the list of biddings is loaded while
    // it opens.
    m_atual->ExecSQL(QStringLiteral("ALTER TABLE CADLIC ALTER COLUMN DISCR TO DISCR_ANTIGO"));
    m_dialogos->Clear();
    auto w = Janela();
    // Exactly one error is required before its text is read: the failure is told once, and Last
    // needs a record to return.
    ASSERT_EQ(Erros(*m_dialogos), 1);
    const QString texto = m_dialogos->Last().Text;
    EXPECT_EQ(texto, QStringLiteral("O campo DISCR não existe na tabela. A base de dados pode estar desatualizada."));
    EXPECT_TRUE(w->isVisible());
}

// The contract kind shows the list of the year it was chosen with; a search or a print after the
// year crossed 2023 works on that list, the one the grid shows.
TEST_F(FrmConsultaTest, ASearchAndAPrintAfterTheYearChangedWorkOnTheListTheGridShows) {
    auto w = Janela();
    // The year has to be 2022 before kind 5 is chosen, to get the list with commitments; in the
    // opposite order the test would start from another list.
    w->edtAno->setValue(2022);
    w->SetTipo(5); // contracts and commitments: the year is before 2023
    auto *m = TDataSetTableModel::DoGrid(w->grdEnviarDados);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 0) << "the fixture's contracts are of 2025";
    // Only the year changes and the kind is not chosen again, so the model fetched above is still
    // the grid's and can be read after the search.
    w->edtAno->setValue(2025);
    w->btnBuscar->click();
    QStringList contratos = Coluna(m, "CONTRATO");
    // Sorted before comparing, as this test is about which contracts appear and not about their
    // order.
    contratos.sort();
    EXPECT_EQ(contratos, (QStringList{"0001/25", "0002/25"}));
    w->SetFiltro(1); // "Enviados": neither has a send date
    EXPECT_EQ(m->rowCount(), 0);
    // The "Enviados" filter left no rows, so it is lifted to give the report something to print.
    w->SetFiltro(2);

    std::vector<QString> previstos;
    TReport::SetPreviewHandler([&](const TReportDocument &d) { previstos.push_back(d.TraceText()); });
    w->btn_imprimir->click();
    TReport::SetPreviewHandler({});
    ASSERT_EQ(previstos.size(), 1u);
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("Situação do Contrato Inicial")));
    EXPECT_TRUE(previstos[0].contains("0002/25"));
    // This title belongs to the list for years before 2023; the later one says "Pedido" in its
    // place. Finding it shows that the print used the list chosen with 2022, although the year is
    // now 2025.
    EXPECT_TRUE(previstos[0].contains("Empenho"));
    EXPECT_EQ(Erros(*m_dialogos), 0);
}

// A kind whose list the database refuses is told, and the grid keeps the list it showed, which the
// filter goes on working on.
TEST_F(FrmConsultaTest, AKindWhoseListTheDatabaseRefusesLeavesTheGridWithItsList) {
    // Breaks the list of amendments alone; the biddings do not need this column, so the window
    // opens and searches normally first.
    m_atual->ExecSQL(QStringLiteral(
        "ALTER TABLE CONTRATOSADITAMENTO ALTER COLUMN DATAENCERRAMENTO TO DATAENCERRAMENTO_ANT"));
    auto w = Janela();
    w->edtAno->setValue(2025);
    w->btnBuscar->click();
    m_dialogos->Clear();
    // Clicking the button, rather than calling SetTipo, takes the failure along the same path as a
    // user's choice.
    w->grpTipos->button(6)->click(); // amendments
    EXPECT_EQ(Erros(*m_dialogos), 1);
    // Lets anything the click has queued run, so the grid is checked in its final state.
    QApplication::processEvents();
    auto *m = TDataSetTableModel::DoGrid(w->grdEnviarDados);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Coluna(m, "PROCLIC"), (QStringList{"000001/25", "000002/25", "000007/25"}));
    w->SetFiltro(1); // "Enviados"
    EXPECT_EQ(Coluna(m, "PROCLIC"), QStringList{"000001/25"});
    // Still the one error of the refused kind: filtering afterwards works on the biddings and does
    // not try the broken list again.
    EXPECT_EQ(Erros(*m_dialogos), 1);
}

// A switch of item whose save of the pending edits the database refuses is told and leaves the item
// the grid shows chosen, its edits pending: "Salvar" saves them once the database takes them.
TEST_F(FrmConsultaTest, ASwitchWhosePendingSaveIsRefusedStaysOnTheItemTheGridShows) {
    auto w = Janela();
    w->RzPageControl1->setCurrentIndex(1);
    w->edmano->setValue(2025);
    w->edmmes->setValue(3);
    w->btnmbuscar->click();
    auto *m = TDataSetTableModel::DoGrid(w->dbgridmanutencao);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Coluna(m, "proclic").value(1), "000002/25");
    ASSERT_TRUE(m->setData(m->index(1, m->ColumnOf("codtce")), QStringLiteral("K2-TRAVA"), Qt::EditRole));
    m_atual->ExecDirect(QStringLiteral("CREATE EXCEPTION E_TRAVADA 'registro travado'"));
    // The trigger rejects any UPDATE of the biddings while reading goes on working, so what fails
    // is the save that comes before the switch.
    m_atual->ExecDirect(
        QStringLiteral("CREATE TRIGGER T_TRAVA FOR CADLIC BEFORE UPDATE AS BEGIN EXCEPTION E_TRAVADA; END"));
    m_dialogos->Clear();
    w->grpItem->button(1)->click(); // contracts
    EXPECT_EQ(Erros(*m_dialogos), 1);
    // The click has already moved the choice to contracts, so after the refusal it has to return
    // to item 0, together with the import button that other items hide.
    EXPECT_EQ(w->Item(), 0);
    EXPECT_FALSE(w->btnimport->isHidden());
    EXPECT_EQ(TDataSetTableModel::DoGrid(w->dbgridmanutencao)->DataSet(), &w->DMConsulta()->MtLic);
    // The edit is still counted as a pending change; had the failed save dropped it, the retry
    // below would have nothing to write.
    EXPECT_EQ(w->DMConsulta()->MtLic.ChangeCount(), 1);

    m_atual->ExecDirect(QStringLiteral("DROP TRIGGER T_TRAVA"));
    m_dialogos->Clear();
    // The value is not typed again: the save writes the edit kept from before, and the query
    // confirms that it reached record 102.
    w->btnmsalvar->click();
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro(s) salvo(s)!"));
    EXPECT_EQ(Escalar("SELECT CODTCE FROM CADLIC WHERE PK_CADLIC = 102").toString(), "K2-TRAVA");
}
