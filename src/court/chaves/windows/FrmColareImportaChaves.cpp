/*
 * Builds a tabbed window that compares court keys of two exercises, one grid per group, and runs
 * the import and "Validar" from it. The widgets sit in arrays indexed by TGrupoChaves, so one set
 * of handlers serves the six groups. Showing the window starts a timer; its handler probes the
 * previous database, enables the controls and lists the rows. Listing, importing and validating go
 * through Executar, which prepares the work on the user-interface thread, hands a self-contained
 * function to the worker and returns to the window through a callback. Import and "Validar" list
 * again when they end, if the previous database was found.
 */
#include "court/chaves/windows/FrmColareImportaChaves.h"

#include "foundation/core/Dialogs.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Executar puts a blank line and the exception's message after these texts, so they end in a
// colon.
const QString kErroListar = QStringLiteral("Erro ao tentar listar os registros. O seguinte erro ocorreu:");
const QString kErroImportar =
    QStringLiteral("Erro ao tentar importar os registros. O seguinte erro ocorreu:");

// The identifying columns, then the keys of both exercises, then the description.
std::vector<TColunaGrade> Colunas(std::vector<TColunaGrade> colunas, const QString &flag, const QString &id,
                                  const TColunaGrade &ultima) {
    // The vector came in by value, so the caller's columns stay untouched. For ColunasLicitacao
    // the result has twelve columns: IMPORTAR, SITUACAO, three identifying ones, six key columns
    // and DISCR.
    colunas.insert(colunas.begin(), {{"IMPORTAR", "Importar"}, {"SITUACAO", "Situação"}});
    // Field names are put together from the two stems: "CODTCE" gives CODTCEANTERIOR and
    // CODTCEATUAL, "ENVIOUTCE" gives ENVIOUTCEANTERIOR and ENVIOUTCEATUAL. The date fields have
    // the same names in every group, so they need no stem.
    colunas.insert(colunas.end(), {{"DTENVIOTCEANTERIOR", "Dat. Envio TCE"},
                                   {flag + "ANTERIOR", "Envio TCE"},
                                   {id + "ANTERIOR", "ID Colare Anterior"},
                                   {id + "ATUAL", "ID Colare Atual"},
                                   {flag + "ATUAL", "Envio TCE"},
                                   {"DTENVIOTCEATUAL", "Envio TCE"},
                                   ultima});
    return colunas;
}

std::vector<TColunaGrade> ColunasLicitacao() {
    return Colunas({{"EMPRESA", "Entidade"}, {"PROCLIC", "Licitação"}, {"DESCMODLEI", "Modalidade"}},
                   "ENVIOTCE", "CODTCE", {"DISCR", "Descrição"});
}

// The id stem here is SEQTCE, unlike the other groups. The tab must therefore be given
// kSituacaoSeqTce, or its id columns would stay uncoloured.
std::vector<TColunaGrade> ColunasContratoInicial() {
    return Colunas({{"CODIGO", "Contrato"}, {"PROCLIC", "Licitação"}}, "ENVIOUTCE", "SEQTCE",
                   {"OBJETO", "Objeto"});
}

// Shared by the tabs of ContratoAditivo and ContratoRescisao, whose lists must both offer these
// fields.
std::vector<TColunaGrade> ColunasAditivo() {
    return Colunas({{"CONTRATO", "Contrato"}, {"TERMO", "Termo"}, {"DTLAN", "Dat. Inscrição"}}, "ENVIOUTCE",
                   "CODTCE", {"OBJETO", "Objeto"});
}

// The columns painted in the colour of the row's situation. The names must match those that
// Colunas builds from the id stem; a name that matches no column colours nothing.
const QStringList kSituacaoCodTce = {"SITUACAO", "CODTCEANTERIOR", "CODTCEATUAL"};
const QStringList kSituacaoSeqTce = {"SITUACAO", "SEQTCEANTERIOR", "SEQTCEATUAL"};

} // namespace

// ---------------------------------------------------------------- cells

TDelegateImportaChaves::TDelegateImportaChaves(QTableView *grid, QStringList camposSituacao)
    : TDelegateMarcaEnviar(grid, TPosicao::MeioMaisDez, {}, QStringLiteral("IMPORTAR")), m_grid(grid),
      m_campos(std::move(camposSituacao)) {}

// An empty result means "paint as usual". It is returned without a model, for a column outside
// m_campos, and for a situation other than the two texts compared below.
std::optional<QColor> TDelegateImportaChaves::CorSituacao(const QModelIndex &index) const {
    auto *m = TDataSetTableModel::DoGrid(m_grid);
    if (!m || !m_campos.contains(m->FieldName(index.column()), Qt::CaseInsensitive))
        return std::nullopt;
    // The situation is read from the same row, whichever cell is being painted, so an id cell
    // takes its colour from the text in SITUACAO. The comparison is exact, including case.
    const int col = m->ColumnOf(QStringLiteral("SITUACAO"));
    const QString s = m->data(m->index(index.row(), col), Qt::DisplayRole).toString();
    if (s == u"Incorreta")
        return CorIncorreta();
    if (s == u"Correta")
        return CorCorreta();
    return std::nullopt;
}

void TDelegateImportaChaves::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const std::optional<QColor> cor = CorSituacao(index);
    // Cells without a situation colour, the IMPORTAR column among them, are left entirely to the
    // base delegate.
    if (!cor) {
        TDelegateMarcaEnviar::paint(painter, option, index);
        return;
    }
    // The order matters: the solid fill has to come after ZebrarGrid to cover the row's
    // background, and the text after the fill.
    TConfiguraVisual::ZebrarGrid(m_grid, painter, option, index, false);
    painter->fillRect(option.rect, *cor);
    // The view uses the same painter for other cells, so the white pen must not outlive this one.
    painter->save();
    painter->setPen(Qt::white);
    // Leaves three pixels free on both sides: a cell starting at x = 50 and 100 wide gets its text
    // from x = 53 in a width of 94.
    painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// ---------------------------------------------------------------- window

TFrmColareImportaChaves::TFrmColareImportaChaves(QWidget *parent, TImportaChavesOpcoes opcoes)
    : TFrmBaseZUVGO(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmColareImportaChaves"));
    setWindowTitle(QStringLiteral("Importar chaves anteriores"));
    resize(1008, 554);
    // Must exist before the tabs are built, since NovaAba binds each grid to a list that belongs
    // to FDM.
    FDM = new TDMColareImportaChaves(std::move(opcoes), this);

    auto *lay = new QVBoxLayout(this);
    pgcImportaChaves = new QTabWidget(this);
    pgcImportaChaves->setObjectName(QStringLiteral("pgcImportaChaves"));
    lay->addWidget(pgcImportaChaves, 1);
    // The order of these calls is the order of the tabs. FormShow selects index 0, which is
    // therefore LicitacaoFase1.
    NovaAba(TGrupoChaves::LicitacaoFase1, QStringLiteral("Licitação Fase 1"), ColunasLicitacao(),
            kSituacaoCodTce);
    NovaAba(TGrupoChaves::LicitacaoFase2, QStringLiteral("Licitação Fase 2"), ColunasLicitacao(),
            kSituacaoCodTce);
    NovaAba(TGrupoChaves::Dispensa, QStringLiteral("Dispensa e Inexigibilidade"), ColunasLicitacao(),
            kSituacaoCodTce);
    NovaAba(TGrupoChaves::ContratoInicial, QStringLiteral("Contrato Inicial"), ColunasContratoInicial(),
            kSituacaoSeqTce);
    NovaAba(TGrupoChaves::ContratoAditivo, QStringLiteral("Contrato Aditivo"), ColunasAditivo(),
            kSituacaoCodTce);
    NovaAba(TGrupoChaves::ContratoRescisao, QStringLiteral("Contrato Rescisão"), ColunasAditivo(),
            kSituacaoCodTce);
    grdLicitacaoFase1 = Grade(TGrupoChaves::LicitacaoFase1);
    grdLicitacaoFase2 = Grade(TGrupoChaves::LicitacaoFase2);
    grdDispensa = Grade(TGrupoChaves::Dispensa);
    grdContratoInicial = Grade(TGrupoChaves::ContratoInicial);
    grdContratoAditivo = Grade(TGrupoChaves::ContratoAditivo);
    grdContratoRescisao = Grade(TGrupoChaves::ContratoRescisao);
    // Gives the buttons stored by NovaAba their named members too. It must run after the tabs are
    // built, or it would copy pointers not yet set.
    const auto botoes = [this](TGrupoChaves g, QPushButton *&marcar, QPushButton *&desmarcar) {
        marcar = m_marcar[size_t(g)];
        desmarcar = m_desmarcar[size_t(g)];
    };
    botoes(TGrupoChaves::LicitacaoFase1, btnMarcarLicitacaoFase1, btnDesmarcarLicitacaoFase1);
    botoes(TGrupoChaves::LicitacaoFase2, btnMarcarLicitacaoFase2, btnDesmarcarLicitacaoFase2);
    botoes(TGrupoChaves::Dispensa, btnMarcarDispensa, btnDesmarcarDispensa);
    botoes(TGrupoChaves::ContratoInicial, btnMarcarContratoInicial, btnDesmarcarContratoInicial);
    botoes(TGrupoChaves::ContratoAditivo, btnMarcarContratoAditivo, btnDesmarcarContratoAditivo);
    botoes(TGrupoChaves::ContratoRescisao, btnMarcarContratoRescisao, btnDesmarcarContratoRescisao);

    auto *rodape = new QHBoxLayout;
    grpRegistros = new QGroupBox(QStringLiteral("Registros que serão importados"), this);
    grpRegistros->setObjectName(QStringLiteral("grpRegistros"));
    auto *lg = new QHBoxLayout(grpRegistros);
    // Stores the box under its group, not its position on screen. The boxes are created with
    // Rescisão before Aditivo and Inicial, the reverse of the enum, yet btnImportarClick still
    // reads the right one. The lambda holds the local layout by reference, so it is good only
    // inside this constructor.
    const auto escolha = [&](TGrupoChaves g, const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, grpRegistros);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(true);
        lg->addWidget(c);
        m_escolhas[size_t(g)] = c;
        return c;
    };
    chkLicitacaoFase1 =
        escolha(TGrupoChaves::LicitacaoFase1, "chkLicitacaoFase1", QStringLiteral("Licitação Fase 1"));
    chkLicitacaoFase2 =
        escolha(TGrupoChaves::LicitacaoFase2, "chkLicitacaoFase2", QStringLiteral("Licitação Fase 2"));
    chkDispensa = escolha(TGrupoChaves::Dispensa, "chkDispensa", QStringLiteral("Dispensa"));
    chkContratoRescisao =
        escolha(TGrupoChaves::ContratoRescisao, "chkContratoRescisao", QStringLiteral("Contrato Rescisão"));
    chkContratoAditivo =
        escolha(TGrupoChaves::ContratoAditivo, "chkContratoAditivo", QStringLiteral("Contrato Aditivo"));
    chkContratoInicial =
        escolha(TGrupoChaves::ContratoInicial, "chkContratoInicial", QStringLiteral("Contrato Inicial"));
    rodape->addWidget(grpRegistros, 1);
    imgCheck = new QLabel(this);
    imgCheck->setObjectName(QStringLiteral("imgCheck"));
    imgCheck->setPixmap(TImagensMarca::Marcado());
    imgCheck->setVisible(false);
    imgUnCheck = new QLabel(this);
    imgUnCheck->setObjectName(QStringLiteral("imgUnCheck"));
    imgUnCheck->setPixmap(TImagensMarca::Desmarcado());
    imgUnCheck->setVisible(false);
    btnImportar = new QPushButton(QStringLiteral("Importar"), this);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    btnFecharRescisao = new QPushButton(QStringLiteral("Fechar"), this);
    btnFecharRescisao->setObjectName(QStringLiteral("btnFecharRescisao"));
    rodape->addWidget(btnImportar);
    rodape->addWidget(btnFecharRescisao);
    lay->addLayout(rodape);
    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btnFecharRescisao, &QPushButton::clicked, this, [this] { btnFecharRescisaoClick(); });

    // The probe of the previous database runs on the user-interface thread and can block it. The
    // delay gives the window time to appear first.
    tmrAfterShow.setInterval(700);
    tmrAfterShow.setSingleShot(true);
    connect(&tmrAfterShow, &QTimer::timeout, this, [this] { tmrAfterShowTimer(); });
}

TFrmColareImportaChaves::~TFrmColareImportaChaves() {
    // The worker's connections are its own; it is still let finish before the window goes.
    if (m_aguarde && m_aguarde->Executando())
        m_aguarde->Aguardar();
    // The grids are children of the window and outlive this body, while their models work on lists
    // inside FDM. They are detached before those lists go.
    for (QTableView *g : m_grades)
        g->setModel(nullptr);
    // FDM is also a child of the window. Deleting it here takes it out of the parent's children,
    // so the base destructor does not delete it again.
    delete FDM;
    FDM = nullptr;
}

// Builds one tab and files its grid and buttons under the group's index. It has to run once for
// each group before HabilitarControles, which goes through all six entries without testing for
// null.
QWidget *TFrmColareImportaChaves::NovaAba(TGrupoChaves g, const QString &titulo,
                                          const std::vector<TColunaGrade> &colunas,
                                          const QStringList &camposSituacao) {
    auto *pagina = new QWidget(pgcImportaChaves);
    auto *v = new QVBoxLayout(pagina);
    auto *cab = new QHBoxLayout;
    cab->addStretch();
    // "Validar" does not depend on a group's list, so a single button is made, on the first tab.
    if (g == TGrupoChaves::LicitacaoFase1) {
        btn_import = new QPushButton(QStringLiteral("Validar"), pagina);
        btn_import->setObjectName(QStringLiteral("btn_import"));
        connect(btn_import, &QPushButton::clicked, this, [this] { btn_importClick(); });
        cab->addWidget(btn_import);
    }
    auto *desmarcar = new QPushButton(QStringLiteral("Desmarcar todos"), pagina);
    desmarcar->setToolTip(QStringLiteral("Desmarcar todos"));
    auto *marcar = new QPushButton(QStringLiteral("Marcar todos"), pagina);
    marcar->setToolTip(QStringLiteral("Marcar todos"));
    cab->addWidget(desmarcar);
    cab->addWidget(marcar);
    v->addLayout(cab);
    auto *grade = new QTableView(pagina);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grade, 1);
    TClientDataSet &lista = FDM->Lista(g);
    // The grid itself never edits. Marks change through GradeCellClick and the two buttons, which
    // write to the list directly.
    TDataSetTableModel::Ligar(grade, &lista)->SetReadOnly(true);
    ConfiguradorVisual()->ConfigurarGrid(grade);
    grade->setItemDelegate(new TDelegateImportaChaves(grade, camposSituacao));
    AplicarColunas(grade, colunas);
    connect(grade, &QTableView::clicked, this, [this, g](const QModelIndex &i) { GradeCellClick(g, i); });
    connect(marcar, &QPushButton::clicked, this,
            [this, g] { TDMColareImportaChaves::MarcarTodos(FDM->Lista(g)); });
    connect(desmarcar, &QPushButton::clicked, this,
            [this, g] { TDMColareImportaChaves::DesmarcarTodos(FDM->Lista(g)); });
    // The object names depend on the list already having its name, with a two-letter prefix.
    const QString nome = lista.Name().mid(2); // "mtLicitacaoFase1" -> "LicitacaoFase1"
    grade->setObjectName(QStringLiteral("grd") + nome);
    marcar->setObjectName(QStringLiteral("btnMarcar") + nome);
    desmarcar->setObjectName(QStringLiteral("btnDesmarcar") + nome);
    m_grades[size_t(g)] = grade;
    m_marcar[size_t(g)] = marcar;
    m_desmarcar[size_t(g)] = desmarcar;
    pgcImportaChaves->addTab(pagina, titulo);
    return pagina;
}

void TFrmColareImportaChaves::FormShow() {
    TFrmBaseZUVGO::FormShow();
    // rect() starts at 0,0, so its centre is half the window's size. On a free area of 1920 x 1040
    // at the origin, 959,519 minus 503,276 puts the 1008 x 554 window at 456,243. Without any
    // screen it is not moved.
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    pgcImportaChaves->setCurrentIndex(0);
    // The controls stay off until tmrAfterShowTimer has opened the previous database.
    HabilitarControles(false);
    tmrAfterShow.start();
}

// btn_import and btnFecharRescisao are not switched here. "Validar" can thus be pressed without a
// previous database, which is why ListarDeNovo looks at m_anteriorEncontrado.
void TFrmColareImportaChaves::HabilitarControles(bool on) {
    for (size_t i = 0; i < size_t(kGruposChaves); ++i) {
        m_grades[i]->setEnabled(on);
        m_marcar[i]->setEnabled(on);
        m_desmarcar[i]->setEnabled(on);
        m_escolhas[i]->setEnabled(on);
    }
    btnImportar->setEnabled(on);
}

bool TFrmColareImportaChaves::Trabalhando() const {
    // The pointer is null until the first work starts, which counts as not working.
    return m_aguarde && m_aguarde->Executando();
}

void TFrmColareImportaChaves::tmrAfterShowTimer() {
    tmrAfterShow.stop();
    try {
        // The outcome is told by the exception, not by the returned value: getting past this call
        // means the database opened.
        FDM->ExisteExercicioAnterior();
    } catch (const std::exception &e) {
        // EZuvError carries its text as a QString; for other exceptions what() is read as UTF-8.
        const auto *z = dynamic_cast<const EZuvError *>(&e);
        TDialogsFactory::Error(QStringLiteral("Base do exercício anterior não encontrada. Erro: ") +
                               (z ? z->Message() : QString::fromUtf8(e.what())));
        // Leaves the controls disabled and m_anteriorEncontrado unset, so nothing is listed.
        return;
    }
    m_anteriorEncontrado = true;
    HabilitarControles(true);
    Listar();
}

// Runs in three steps: preparar, on this thread, turns the captured parameters into the worker's
// function; the worker runs it behind the wait window; the callback then reports an error, if
// there was one, and calls depois.
void TFrmColareImportaChaves::Executar(const QString &mensagem, const TPreparo &preparar,
                                       const QString &prefixoErro, std::function<void()> depois) {
    const auto erro = [prefixoErro](std::exception_ptr e) {
        TDialogsFactory::Error(prefixoErro + QStringLiteral("\n\n") + MensagemDaExcecao(e));
    };
    // What the worker needs is read here, on this thread.
    TProcExecutadaNaThread proc;
    try {
        proc = preparar(FDM->PrepararTrabalho());
    } catch (...) {
        // A failure while preparing ends here: no wait window is shown and depois is not called.
        erro(std::current_exception());
        return;
    }
    // The callback may come when the window is already gone; the guarded pointer is then null and
    // nothing is touched.
    QPointer<TFrmColareImportaChaves> eu(this);
    m_aguarde = GetAguardeGIFFactory().Mostrar(this, mensagem, std::move(proc),
                                               [eu, erro, depois = std::move(depois)](std::exception_ptr e) {
                                                   if (!eu)
                                                       return;
                                                   if (e)
                                                       erro(e);
                                                   // Called after a failure too, so a failed import is
                                                   // followed by a new listing. A depois that needs the
                                                   // work's result must check for itself that it
                                                   // succeeded, as Listar does.
                                                   if (depois)
                                                       depois();
                                               });
}

void TFrmColareImportaChaves::ListarDeNovo() {
    // Listed again, unless the previous database was never found.
    if (m_anteriorEncontrado)
        Listar();
}

void TFrmColareImportaChaves::Listar() {
    // Shared between the worker, which fills it, and the callback, which empties it into FDM. The
    // worker itself never touches the lists the grids show.
    auto listas = std::make_shared<TListasChaves>();
    // Tells a failed listing from one that found no rows. Both leave listas empty, but only the
    // second may clear the grids.
    auto feito = std::make_shared<bool>(false);
    QPointer<TFrmColareImportaChaves> eu(this);
    Executar(
        QStringLiteral("Aguarde listando registros..."),
        [listas, feito](const TTrabalhoChaves &t) -> TProcExecutadaNaThread {
            // Holds copies of the parameters and of the shared pointers, and not the window, so
            // the worker does not depend on it.
            return [t, listas, feito](const TSetMensagem &) {
                *listas = TDMColareImportaChaves::Listar(t);
                *feito = true;
            };
        },
        kErroListar,
        [eu, listas, feito] {
            // The rows reach the lists here, on this thread; a failed listing leaves them as they were.
            if (eu && *feito)
                eu->FDM->CarregarListas(std::move(*listas));
        });
}

void TFrmColareImportaChaves::btnImportarClick() {
    // Indexed by group: with only Dispensa and Contrato Aditivo ticked it holds false, false,
    // true, false, true, false.
    std::array<bool, kGruposChaves> escolhidos{};
    for (size_t i = 0; i < size_t(kGruposChaves); ++i)
        escolhidos[i] = m_escolhas[i]->isChecked();
    QPointer<TFrmColareImportaChaves> eu(this);
    Executar(
        QStringLiteral("Aguarde importanto registros..."),
        [this, escolhidos](const TTrabalhoChaves &t) -> TProcExecutadaNaThread {
            // Marcados is evaluated when this function is created, still on the user-interface
            // thread. The worker gets its own copy of the rows, so the lists are not read from the
            // other thread.
            return [t, marcados = FDM->Marcados(escolhidos)](const TSetMensagem &msg) {
                TDMColareImportaChaves::Importar(t, marcados, msg);
            };
        },
        kErroImportar,
        [eu] {
            if (eu)
                eu->ListarDeNovo();
        });
}

void TFrmColareImportaChaves::btn_importClick() {
    QPointer<TFrmColareImportaChaves> eu(this);
    Executar(
        QStringLiteral("Aguarde importanto registros..."),
        [](const TTrabalhoChaves &t) -> TProcExecutadaNaThread {
            // Needs only the captured parameters: neither the marks nor the group boxes limit what
            // "Validar" does.
            return [t](const TSetMensagem &msg) { TDMColareImportaChaves::Validar(t, msg); };
        },
        kErroImportar,
        [eu] {
            if (eu)
                eu->ListarDeNovo();
        });
}

void TFrmColareImportaChaves::GradeCellClick(TGrupoChaves g, const QModelIndex &index) {
    auto *m = TDataSetTableModel::DoGrid(Grade(g));
    TClientDataSet &lista = FDM->Lista(g);
    // A click outside the IMPORTAR column changes no mark.
    if (!m || !index.isValid() || m->FieldName(index.column()).compare(u"IMPORTAR", Qt::CaseInsensitive) != 0)
        return;
    // Records count from 1 and grid rows from 0, so a click on row 4 goes to record 5. The move
    // must come first because MarcarDesmarcar flips the current record.
    if (lista.RecNo() != index.row() + 1)
        lista.SetRecNo(index.row() + 1);
    TDMColareImportaChaves::MarcarDesmarcar(lista);
}
