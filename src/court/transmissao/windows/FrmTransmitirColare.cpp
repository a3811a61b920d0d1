#include "court/transmissao/windows/FrmTransmitirColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/AguardeVista.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DMSessao.h"
#include "model/DataSetUtils.h"
#include "model/Servicos.h"
#include "model/Usuario.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
const char *const kMeses[] = {"01 - Janeiro ", "02 - Fevereiro", "03 - Março",    "04 - Abril",
                              "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                              "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};

// Enter in a header edit runs the tab's filter.
class TFiltroEnter : public QObject {
public:
    TFiltroEnter(QObject *parent, std::function<void()> acao) : QObject(parent), m_acao(std::move(acao)) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                m_acao();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_acao;
};
} // namespace

TFrmTransmitirColare::TFrmTransmitirColare(TContextoLayoutColare contexto, QWidget *parent,
                                           TFabricaLayoutTransmissao fabrica)
    : TFrmBaseZUVGO(parent), m_sessao(contexto.Sessao) {
    setWindowTitle(QStringLiteral("Envio Colare"));
    FDM = new TDMTransmitirColare(this, contexto, std::move(fabrica));
    UsuarioProgramadorOuSuporte = [] {
        return DMSessao && DMSessao->Servicos() &&
               DMSessao->Servicos()->Autorizacao()->Autorizar(
                   TPoliticasAutorizacao::UsuarioProgramadorOuSuporte());
    };
    Ambiente = [this] { return m_sessao ? m_sessao->Ambiente() : TColareAmbiente::Oficial; };
    AnoAtual = [] { return QDate::currentDate().year(); };

    auto *raiz = new QVBoxLayout(this);
    pgcPrincipal = new QTabWidget(this);
    raiz->addWidget(pgcPrincipal);
    tbsEnviarDados = new QWidget;
    tbsLogErros = new QWidget;
    pgcPrincipal->addTab(tbsEnviarDados, QStringLiteral("Enviar Dados"));
    pgcPrincipal->addTab(tbsLogErros, QStringLiteral("Log de Erros"));

    auto *envio = new QVBoxLayout(tbsEnviarDados);
    auto *cab = new QHBoxLayout;
    cboMes = new QComboBox;
    for (int i = 0; i < 12; ++i)
        cboMes->addItem(QString::fromUtf8(kMeses[i]), QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')));
    cboAno = new QComboBox;
    cab->addWidget(new QLabel(QStringLiteral("Mês Envio")));
    cab->addWidget(cboMes);
    cab->addWidget(new QLabel(QStringLiteral("Ano Envio")));
    cab->addWidget(cboAno);
    cab->addStretch();
    envio->addLayout(cab);
    pgcLayouts = new QTabWidget;
    envio->addWidget(pgcLayouts);

    // Layouts whose module is not available get no tab.
    NovaAba(TLayoutTransmissao::LicitacaoFase1, QStringLiteral("Licitação Fase 1"), true, {}, false, false);
    NovaAba(TLayoutTransmissao::LicitacaoFase2, QStringLiteral("Licitação Fase 2"), true, {}, false, false);
    NovaAba(TLayoutTransmissao::Dispensa, QStringLiteral("Dispensa e Inexigibilidade"), true, {}, false,
            false);
    NovaAba(TLayoutTransmissao::Adesao, QStringLiteral("Adesão a Registro de Preço"), true, {}, false, false);
    NovaAba(TLayoutTransmissao::ContratoInicial, QStringLiteral("Contrato Inicial"), true,
            QStringLiteral("CODIGO"), false, true);
    NovaAba(TLayoutTransmissao::ContratoAditivo, QStringLiteral("Contrato Aditivo"), false,
            QStringLiteral("CONTRATO"), true, true);
    NovaAba(TLayoutTransmissao::ContratoRescisao, QStringLiteral("Contrato Rescisão"), false,
            QStringLiteral("CONTRATO"), true, true);

    auto *log = new QHBoxLayout(tbsLogErros);
    grdLog = new QTableView;
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    log->addWidget(grdLog, 2);
    auto *memos = new QVBoxLayout;
    mmoDetalhe = new QPlainTextEdit;
    mmoSolucao = new QPlainTextEdit;
    mmoDetalhe->setReadOnly(true);
    mmoSolucao->setReadOnly(true);
    memos->addWidget(new QLabel(QStringLiteral("Detalhe do erro")));
    memos->addWidget(mmoDetalhe);
    memos->addWidget(new QLabel(QStringLiteral("Solução")));
    memos->addWidget(mmoSolucao);
    log->addLayout(memos, 1);

    connect(cboMes, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
    connect(cboAno, &QComboBox::activated, this, [this] { MesAnoAlterado(); });
    VincularDataSources();
}

TFrmTransmitirColare::~TFrmTransmitirColare() = default;

TFrmTransmitirColare::TAba &TFrmTransmitirColare::NovaAba(TLayoutTransmissao l, const QString &titulo,
                                                          bool licitacao, const QString &campoContrato,
                                                          bool termo, bool contratos) {
    auto aba = std::make_unique<TAba>();
    aba->Layout = l;
    aba->CampoContrato = campoContrato;
    TAba *a = aba.get();
    m_abas.push_back(std::move(aba));
    const bool inicial = l == TLayoutTransmissao::ContratoInicial;
    if (!FDM->Disponivel(l) && !(inicial && FDM->Disponivel(TLayoutTransmissao::ContratoInicialPedido)))
        return *a;

    a->Pagina = new QWidget;
    auto *v = new QVBoxLayout(a->Pagina);
    auto *cab = new QHBoxLayout;
    auto *enter = new TFiltroEnter(a->Pagina, [this, a] { Filtrar(*a); });
    QLabel *ultimoRotulo = nullptr;
    auto novoEdit = [&](const QString &rotulo, const QString &mascara) {
        auto *e = new QLineEdit;
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        e->installEventFilter(enter);
        ultimoRotulo = new QLabel(rotulo);
        cab->addWidget(ultimoRotulo);
        cab->addWidget(e);
        return e;
    };
    a->cboEntidade = new QComboBox;
    cab->addWidget(new QLabel(QStringLiteral("Entidade")));
    cab->addWidget(a->cboEntidade);
    if (licitacao)
        a->edtLicitacao = novoEdit(QStringLiteral("Licitação"), QStringLiteral("999999/99"));
    if (contratos) {
        a->edtContrato = novoEdit(QStringLiteral("Contrato"), QStringLiteral("9999/99"));
        if (termo)
            a->edtTermo = novoEdit(QStringLiteral("Termo"), QStringLiteral("99999/99"));
        if (inicial) {
            a->edtEmpenho = novoEdit(QStringLiteral("Empenho"), {});
            a->lblEmpenho = ultimoRotulo;
            a->edtEmpenho->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), a->edtEmpenho));
        }
        a->edtContratado = novoEdit(QStringLiteral("Contratado"), {});
        a->edtContratado->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), a->edtContratado));
        a->edtNome = novoEdit(QStringLiteral("Nome contratado"), {});
        a->edtDoc = novoEdit(QStringLiteral("Doc. contratado"), {});
        // Typing and pasting alike: a text with any other character is refused whole.
        a->edtDoc->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.%/-]*")), a->edtDoc));
    }
    a->btnListar = new QPushButton(QStringLiteral("Listar"));
    cab->addWidget(a->btnListar);
    cab->addStretch();
    v->addLayout(cab);
    a->grid = new QTableView;
    a->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(a->grid);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    a->btnTransmitir = new QPushButton(QStringLiteral("Transmitir"));
    a->btnFechar = new QPushButton(QStringLiteral("Fechar"));
    rodape->addWidget(a->btnTransmitir);
    rodape->addWidget(a->btnFechar);
    v->addLayout(rodape);
    pgcLayouts->addTab(a->Pagina, titulo);

    connect(a->btnListar, &QPushButton::clicked, this, [this, a] { Listar(*a); });
    connect(a->btnTransmitir, &QPushButton::clicked, this, [this, a] { Transmitir(*a); });
    connect(a->btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(a->cboEntidade, &QComboBox::activated, this, [this, a] { Filtrar(*a); });
    connect(a->grid, &QTableView::clicked, this, [this, a](const QModelIndex &i) { Marcar(*a, i); });
    return *a;
}

TFrmTransmitirColare::TAba *TFrmTransmitirColare::Aba(TLayoutTransmissao l) {
    for (auto &a : m_abas)
        if (a->Layout == l)
            return a->Pagina ? a.get() : nullptr;
    return nullptr;
}

TLayoutTransmissao TFrmTransmitirColare::LayoutDe(const TAba &aba) const {
    if (aba.Layout == TLayoutTransmissao::ContratoInicial &&
        TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString()))
        return TLayoutTransmissao::ContratoInicialPedido;
    return aba.Layout;
}

TClientDataSet *TFrmTransmitirColare::Lista(TAba &aba) {
    ILayoutTransmissao *l = FDM->Layout(LayoutDe(aba));
    return l ? &l->VisualizaEnvio() : nullptr;
}

void TFrmTransmitirColare::VincularDataSources() {
    if (!TDataSetTableModel::DoGrid(grdLog) ||
        TDataSetTableModel::DoGrid(grdLog)->DataSet() != &FDM->cdsLog) {
        auto *m = TDataSetTableModel::Ligar(grdLog, &FDM->cdsLog);
        m->SetReadOnly(true);
        connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this] {
            const bool ativo = FDM->cdsLog.Active() && !FDM->cdsLog.IsEmpty();
            mmoDetalhe->setPlainText(ativo ? FDM->cdsLog.FieldByName("DETALHE_ERRO").AsString() : QString());
            mmoSolucao->setPlainText(ativo ? FDM->cdsLog.FieldByName("SOLUCAO").AsString() : QString());
        });
    }
    for (auto &a : m_abas) {
        if (!a->Pagina)
            continue;
        TClientDataSet *ds = Lista(*a);
        if (!ds)
            continue;
        auto *atual = TDataSetTableModel::DoGrid(a->grid);
        if (!atual || atual->DataSet() != ds)
            TDataSetTableModel::Ligar(a->grid, ds)->SetReadOnly(true);
    }
}

void TFrmTransmitirColare::FormShow() {
    TFrmBaseZUVGO::FormShow();
    pgcPrincipal->setCurrentWidget(tbsEnviarDados);
    pgcLayouts->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    cboMes->setCurrentIndex(hoje.month() - 1);
    cboAno->clear();
    for (const QString &a : TRegrasTransmissao::Anos(AnoAtual()))
        cboAno->addItem(a, a);
    cboAno->setCurrentIndex(cboAno->findData(QString::number(AnoAtual())));
    const QString login =
        DMSessao && DMSessao->UsuarioConectado() ? DMSessao->UsuarioConectado()->Login() : QString();
    for (auto &a : m_abas) {
        if (!a->Pagina)
            continue;
        QStringList itens;
        FDM->PreencherComboEntidadesComValues(itens, a->ValoresEntidade, login, true);
        a->cboEntidade->clear();
        a->cboEntidade->addItems(itens);
    }
    if (TAba *ini = Aba(TLayoutTransmissao::ContratoInicial);
        ini && ini->lblEmpenho && TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString()))
        ini->lblEmpenho->setText(QStringLiteral("nº Pedido"));
}

bool TFrmTransmitirColare::ValidarMesAno() {
    const bool ok = cboMes->currentIndex() >= 0 && cboAno->currentIndex() >= 0;
    if (!ok)
        TDialogsFactory::Error(QStringLiteral("Mês e Ano não podem ser vazios."));
    VincularDataSources();
    return ok;
}

void TFrmTransmitirColare::Listar(TAba &aba) {
    if (!ValidarMesAno())
        return;
    FDM->ListarRegistrosEnvio(LayoutDe(aba), cboMes->currentData().toString(),
                              cboAno->currentData().toString());
    Filtrar(aba);
}

void TFrmTransmitirColare::Filtrar(TAba &aba) {
    TClientDataSet *ds = Lista(aba);
    if (!ds)
        return;
    TFiltrosTransmissao f;
    const int i = aba.cboEntidade ? aba.cboEntidade->currentIndex() : -1;
    if (i > 0 && i < aba.ValoresEntidade.size())
        f.Entidade = aba.ValoresEntidade[i];
    auto texto = [](QLineEdit *e) { return e ? e->text() : QString(); };
    f.Licitacao = texto(aba.edtLicitacao);
    f.Contrato = texto(aba.edtContrato);
    f.CampoContrato = aba.CampoContrato;
    f.Termo = texto(aba.edtTermo);
    f.Empenho = texto(aba.edtEmpenho);
    f.Contratado = texto(aba.edtContratado);
    f.NomeContratado = texto(aba.edtNome);
    f.DocContratado = texto(aba.edtDoc);
    ds->SetFiltered(false);
    if (ds->Active()) {
        ds->SetFilter(TRegrasTransmissao::MontarFiltro(f));
        ds->SetFiltered(true);
    } else {
        ds->SetFilter(QString());
    }
}

void TFrmTransmitirColare::Marcar(TAba &aba, const QModelIndex &index) {
    auto *m = TDataSetTableModel::DoGrid(aba.grid);
    TClientDataSet *ds = Lista(aba);
    if (!m || !ds || !ds->Active() || ds->IsEmpty() ||
        m->FieldName(index.column()).compare(QLatin1String("ENVIAR"), Qt::CaseInsensitive) != 0)
        return;
    TDataSetUtils::MarcarDesmarcar(*ds, ds->FieldByName(QStringLiteral("ENVIAR")));
}

void TFrmTransmitirColare::MesAnoAlterado() {
    TAba *ativa = nullptr;
    for (auto &a : m_abas) {
        if (!a->Pagina)
            continue;
        if (pgcLayouts->currentWidget() == a->Pagina) {
            ativa = a.get();
            continue;
        }
        for (TLayoutTransmissao l : {a->Layout, TLayoutTransmissao::ContratoInicialPedido}) {
            if (l == TLayoutTransmissao::ContratoInicialPedido &&
                a->Layout != TLayoutTransmissao::ContratoInicial)
                continue;
            if (ILayoutTransmissao *lay = FDM->Layout(l)) {
                lay->VisualizaEnvio().Close();
                lay->VisualizaEnvio().SetFiltered(false);
                lay->VisualizaEnvio().SetFilter(QString());
            }
        }
    }
    if (ativa)
        Listar(*ativa);
}

void TFrmTransmitirColare::Transmitir(TAba &aba) {
    if (!TRegrasTransmissao::ConfirmarAmbiente(
            UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
            [](const QString &msg) { return TDialogsFactory::Confirm(msg, 1) == 6; }))
        return;
    if (cboMes->currentIndex() < 0 || cboAno->currentIndex() < 0) {
        TDialogsFactory::Warning(QStringLiteral("Mes e Ano não podem ser vazios."));
        return;
    }
    TClientDataSet *ds = Lista(aba);
    if (ds) {
        ds->SetFiltered(false);
        if (ds->Active()) {
            ds->SetFilter(QStringLiteral("ENVIAR = 'S' "));
            ds->SetFiltered(true);
        }
    }
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TDialogsFactory::Warning(QStringLiteral("Nenhum registro selecionado para transmissão."));
        Listar(aba);
        return;
    }
    TfrmAguardeVista::Liberar();
    TfrmAguardeVista *aguarde = TfrmAguardeVista::Instance();
    aguarde->SetMensagem(QStringLiteral("Validando a representação e chave de acesso..."));
    aguarde->CentralizarSobre(this);
    aguarde->show();
    QApplication::processEvents();
    // The wait window goes and the list comes back whatever the send does.
    try {
        const QString erro = TRegrasTransmissao::ErroCredencial(
            m_sessao && m_sessao->RepresentacaoSelecionada(),
            m_sessao ? m_sessao->TokenRepresentacaoSelecionada().Valor : QString());
        if (!erro.isEmpty()) {
            TDialogsFactory::Error(erro);
        } else {
            QApplication::processEvents();
            aguarde->SetMensagem(QStringLiteral("Transmitindo dados..."));
            aguarde->repaint();
            FDM->Transmitir(LayoutDe(aba), cboMes->currentData().toString(),
                            cboAno->currentData().toString());
        }
    } catch (...) {
        TfrmAguardeVista::Liberar();
        Listar(aba);
        throw;
    }
    TfrmAguardeVista::Liberar();
    Listar(aba);
}
