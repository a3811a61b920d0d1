/*
 * Runs the annex screen, where a click on the list becomes one report request for the chosen month
 * and entity. Clicks on a row arrive through the tree's signal and clicks on empty space through
 * the event filter; both end in ListView1Click, which checks the choices, shows the wait window,
 * then creates and runs the report module. The entity list is loaded at the first show, not in the
 * constructor. Handlers started by the user interface run inside TfrmAppException::Executar, while
 * a direct call to ListView1Click passes errors on.
 */
#include "registers/annex/ui/AnexosGO.h"
#include "registers/annex/ui/FrmAssinaturaRelatorios.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/ui/AguardeVista.h"
#include "foundation/utils/Rotinas.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// One function shared by all windows of this class, created on first use and empty until
// SetAbrirAssinaturas fills it. Setting an empty function brings back the default window.
std::function<void(QWidget *, TFDConnection *)> &AbrirAssinaturas() {
    static std::function<void(QWidget *, TFDConnection *)> fn;
    return fn;
}

// Must stay in calendar order: FiltroMes works from the position in the list, not from the text.
const char *const kMeses[] = {"01 - JANEIRO",  "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                              "05 - MAIO",     "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                              "09 - SETEMBRO", "10 - OUTUBRO",   "11 - NOVEMBRO", "12 - DEZEMBRO"};

} // namespace

void TfrmAnxGO::SetAbrirAssinaturas(std::function<void(QWidget *, TFDConnection *)> fn) {
    AbrirAssinaturas() = std::move(fn);
}

TfrmAnxGO::TfrmAnxGO(QWidget *parent, TFDConnection *conexao, TCriarModulo criar)
    : QWidget(parent), m_conexao(conexao), m_criar(std::move(criar)) {
    setObjectName(QStringLiteral("frmAnxGO"));
    setWindowTitle(QStringLiteral("Anexos"));
    // Closing only hides the form, so the chosen month and entity are still there when it is shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *lay = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this));
    cboFiltroMes = new QComboBox(this);
    cboFiltroMes->setObjectName(QStringLiteral("cboFiltroMes"));
    for (const char *m : kMeses)
        cboFiltroMes->addItem(QString::fromUtf8(m));
    cboFiltroMes->setMaxVisibleItems(12);
    // A combo box selects its first entry when it is filled; this undoes it so that the user has
    // to choose a month.
    cboFiltroMes->setCurrentIndex(-1);
    topo->addWidget(cboFiltroMes);
    topo->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    filtroEntidade = new QComboBox(this);
    filtroEntidade->setObjectName(QStringLiteral("filtroEntidade"));
    filtroEntidade->setMinimumWidth(320);
    topo->addWidget(filtroEntidade, 1);
    BtnAss = new QPushButton(QStringLiteral("Assinatura"), this);
    BtnAss->setObjectName(QStringLiteral("BtnAss"));
    topo->addWidget(BtnAss);
    lay->addLayout(topo);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("DEMONSTRATIVO")});
    ListView1->setColumnWidth(0, 60);
    ListView1->setColumnWidth(1, 480);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Rows are added in factory order and must not be sorted, because ListView1Click passes the
    // row index to the factory as the annex position.
    for (const TAnexoGO &a : TFabricaAnexosGO::Anexos()) {
        auto *item = new QTreeWidgetItem(ListView1, {a.Numero, a.Titulo});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    lay->addWidget(ListView1, 1);

    FEntidadeRepositorio = TQUVARepositorioFactory::EntidadeRepositorio(m_conexao);
    connect(BtnAss, &QPushButton::clicked, this,
            [this] { TfrmAppException::Executar([this] { BtnAssClick(); }); });
    // An error of a request reaches the application-wide handler.
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this] { TfrmAppException::Executar([this] { ListView1Click(); }); });
    // Mouse events of a scrolling view go to its viewport, so a filter on the tree itself would
    // not see them.
    ListView1->viewport()->installEventFilter(this);
}

// Acts only on a left release where there is no item; rows are left to itemClicked, otherwise one
// click would make two requests. The event still goes on to the tree.
bool TfrmAnxGO::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *clique = static_cast<QMouseEvent *>(event);
        if (clique->button() == Qt::LeftButton && !ListView1->itemAt(clique->position().toPoint())) {
            // Empty space: nothing is selected any more, so the request asks for the month and the
            // entity and prints no report.
            ListView1->clearSelection();
            TfrmAppException::Executar([this] { ListView1Click(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

TfrmAnxGO::~TfrmAnxGO() {
    FEntidadeRepositorio.reset();
}

void TfrmAnxGO::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A show event comes each time the form reappears; reloading the list then would lose the
    // chosen entity.
    if (!m_mostrado) {
        m_mostrado = true;
        TfrmAppException::Executar([this] { FormShow(); });
    }
}

void TfrmAnxGO::FormShow() {
    filtroEntidade->clear();
    QStringList lista;
    FEntidadeRepositorio->CarregarLista(&lista, false);
    filtroEntidade->addItems(lista);
    filtroEntidade->setCurrentIndex(-1);
}

QString TfrmAnxGO::FiltroMes() const {
    if (cboFiltroMes->currentIndex() < 0)
        return {};
    // Pads to two digits: index 2 gives "03", index 11 gives "12".
    return QStringLiteral("%1").arg(cboFiltroMes->currentIndex() + 1, 2, 10, QLatin1Char('0'));
}

void TfrmAnxGO::BtnAssClick() {
    if (AbrirAssinaturas()) {
        AbrirAssinaturas()(this, m_conexao);
        return;
    }
    auto *janela = new TFrmAssinaturaRelatorios(this, m_conexao);
    janela->ShowModal();
    // Deleted at once, so that closed windows do not pile up as children of this form.
    delete janela;
}

void TfrmAnxGO::ListView1Click() {
    if (cboFiltroMes->currentText().trimmed().isEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Selecione um mês."));
        return;
    }
    if (filtroEntidade->currentText().trimmed().isEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Selecione uma entidade."));
        return;
    }
    // clearSelection leaves the current item in place, so isSelected is what tells a click on a
    // row from one on empty space.
    QTreeWidgetItem *item = ListView1->currentItem();
    if (item && item->isSelected())
        item->setCheckState(0, Qt::Checked);
    const QString mes = FiltroMes();

    TfrmAguardeVista *aguarde = TfrmAguardeVista::Instance();
    // Releases the wait window on every way out, including the early returns and an error. It is
    // declared before modulo, so the module is destroyed first.
    struct TLibera {
        ~TLibera() { TfrmAguardeVista::Liberar(); }
    } libera;
    aguarde->SetMensagem(QStringLiteral("Aguarde...") + QuebraLinha() +
                         QStringLiteral("Gerando Relatório..."));
    aguarde->CentralizarSobre(window());
    aguarde->show();
    // Paints immediately, since the event loop does not run while the queries are at work.
    aguarde->Img->repaint();

    if (!item || !item->isSelected())
        return;
    const int posicao = ListView1->indexOfTopLevelItem(item);
    // The unique_ptr owns the module whichever way it was made, and frees it on return or when
    // Conf_Relatorio throws.
    std::unique_ptr<TDMRelatorioAnexoGO> modulo =
        m_criar ? m_criar(posicao, this) : TFabricaAnexosGO::Criar(posicao, nullptr, m_conexao);
    if (!modulo) {
        TDialogsFactory::Info(QStringLiteral("O relatório \"%1\" ainda não está disponível.")
                                  .arg(TFabricaAnexosGO::Anexos().value(posicao).Titulo));
        return;
    }
    // The whole "code - name" text is passed: the header prints it, and CodigoEntidade takes the
    // code from it.
    modulo->Conf_Relatorio(filtroEntidade->currentText(), mes);
}
