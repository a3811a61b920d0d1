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
    NovaAbaCovid();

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
    a->grid = NovaGrade(true);
    a->Colunas = ColunasDe(l);
    v->addWidget(a->grid);
    Rodape(*a, v);
    pgcLayouts->addTab(a->Pagina, titulo);

    connect(a->btnListar, &QPushButton::clicked, this, [this, a] { Listar(*a); });
    connect(a->btnTransmitir, &QPushButton::clicked, this, [this, a] { Transmitir(*a); });
    connect(a->btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(a->cboEntidade, &QComboBox::activated, this, [this, a] { Filtrar(*a); });
    connect(a->grid, &QTableView::clicked, this, [this, a](const QModelIndex &i) { Marcar(*a, i); });
    return *a;
}

void TFrmTransmitirColare::Rodape(TAba &a, QVBoxLayout *pagina) {
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    a.btnTransmitir = new QPushButton(QStringLiteral("Transmitir"));
    a.btnFechar = new QPushButton(QStringLiteral("Fechar"));
    rodape->addWidget(a.btnTransmitir);
    rodape->addWidget(a.btnFechar);
    pagina->addLayout(rodape);
}

QTableView *TFrmTransmitirColare::NovaGrade(bool marca) {
    auto *g = new QTableView;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (marca)
        g->setItemDelegate(new TDelegateMarcaEnviar(g));
    else
        g->setItemDelegate(new TZebraDelegate(g));
    return g;
}

std::vector<TColunaGrade> TFrmTransmitirColare::ColunasDe(TLayoutTransmissao l) {
    using L = TLayoutTransmissao;
    auto t = [](const char *campo, const char *titulo) {
        return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo)};
    };
    switch (l) {
    case L::LicitacaoFase1:
    case L::LicitacaoFase2:
    case L::Dispensa:
    case L::Adesao: {
        const bool dispensa = l == L::Dispensa;
        return {t("ENVIAR", "Enviar"),
                t("EMPRESANOME", "Entidade"),
                t("PROCLIC", "Licitação"),
                t(dispensa ? "PROCESSOADMINISTRATIVO" : "PROCESSO_ADMINISTRATIVO", "Proc. Admin."),
                dispensa ? t("DATAE", "Data Edital") : t("DTENV", "Data Abertura"),
                t("DTHOM", "Data Homologação"),
                t("DISCR", "Objeto"),
                t("MES", "Mês"),
                t("ANO", "Ano"),
                t("NUMPRO", "Numero Licitação"),
                t("NUMLIC", "ChaveQUVA"),
                t("CODTCE", "ChaveColare"),
                t("ENVIOTCE", "Etapa TCE"),
                t("DTENVIO_TCE", "Data Envio TCE")};
    }
    case L::ContratoInicial:
    case L::ContratoInicialPedido:
        // The key is the commitment's, or the order's from purchase orders.
        return {t("ENVIAR", "Enviar"),
                t("EMPRESANOME", "Entidade"),
                t("PROCLIC", "Licitação"),
                t("CODIGO", "Código"),
                t("NUMERO_CONTRATO", "Num. Contrato"),
                t("CODIF", "Contratado"),
                t("CONTRATADONOME", "Nome Contratado"),
                t("CPFCNPJ", "Doc. Contratado"),
                t("OBJETO", "Objeto"),
                t("NEMPG", "Num. Emp."),
                t("MES", "Mês"),
                t("ANO", "Ano"),
                t("DTASSI", "Data Assinatura"),
                t("NUMLIC", "ChaveLicitacao"),
                t("PKEMP", "ChaveEmpenho"),
                t("PK_CADPED", "ChaveEmpenho"),
                t("CODTCE", "ChaveColare"),
                t("ENVIOU_TCE", "Etapa TCE"),
                t("DTENVIO_TCE", "Data Envio TCE")};
    case L::ContratoAditivo:
    case L::ContratoRescisao: {
        const bool aditivo = l == L::ContratoAditivo;
        return {t("ENVIAR", "Enviar"),
                t("EMPRESANOME", "Entidade"),
                t("CONTRATO", aditivo ? "Código" : "Contrato"),
                t("NUMERO_CONTRATO", "Num. Contrato"),
                t("TERMO", "Termo"),
                t("DTLAN", aditivo ? "Data Assinatura" : "Data Recisão"),
                t("CODIF", "Contratado"),
                t("CONTRATADONOME", "Nome Contratado"),
                t("CPFCNPJ", "Doc. Contratado"),
                t("OBJETO", "Objeto"),
                t("MES", "Mês"),
                t("ANO", "Ano"),
                t("NUMLIC", "ChaveLicitacao"),
                t("CODTCE", "ChaveColare"),
                t("ENVIOU_TCE", "Etapa TCE"),
                t("DTENVIO_TCE", "Data Envio TCE")};
    }
    case L::RecDespCovid19:
        return {{QStringLiteral("NATUREZA_RECEITA"), QStringLiteral("Natureza da Receita"), true},
                {QStringLiteral("FONTE_RECURSO"), QStringLiteral("Fonte de Recursos"), true},
                {QStringLiteral("TOTAL_RECEITA"), QStringLiteral("Total da Receita"), true}};
    }
    return {};
}

TFrmTransmitirColare::TAba &TFrmTransmitirColare::NovaAbaCovid() {
    auto aba = std::make_unique<TAba>();
    aba->Layout = TLayoutTransmissao::RecDespCovid19;
    TAba *a = aba.get();
    m_abas.push_back(std::move(aba));
    if (!FDM->Disponivel(a->Layout))
        return *a;
    a->Pagina = new QWidget;
    auto *v = new QVBoxLayout(a->Pagina);
    auto *cab = new QHBoxLayout;
    a->btnListar = new QPushButton(QStringLiteral("Carregar dados do Envio"));
    cab->addWidget(a->btnListar);
    cab->addStretch();
    v->addLayout(cab);
    auto painel = [&](const QString &titulo, QTableView *g) {
        auto *rotulo = new QLabel(titulo);
        rotulo->setAlignment(Qt::AlignCenter);
        v->addWidget(rotulo);
        v->addWidget(g);
    };
    a->grid = NovaGrade(false);
    a->grdDespesas = NovaGrade(false);
    a->Colunas = ColunasDe(a->Layout);
    a->ColunasDespesas = {{QStringLiteral("NATUREZA_DESPESA"), QStringLiteral("Natureza da Despesa"), true},
                          {QStringLiteral("FONTE_RECURSO"), QStringLiteral("Fonte de Recursos"), true},
                          {QStringLiteral("TOTAL_EMPENHADO"), QStringLiteral("Total Empenhado"), true},
                          {QStringLiteral("TOTAL_LIQUIDADO"), QStringLiteral("Total Liquidado"), true},
                          {QStringLiteral("TOTAL_PAGO"), QStringLiteral("Total Pago"), true}};
    painel(QStringLiteral("RECEITAS"), a->grid);
    painel(QStringLiteral("DESPESAS"), a->grdDespesas);
    Rodape(*a, v);
    pgcLayouts->addTab(a->Pagina, QStringLiteral("Receitas/Despesas COVID-19"));
    connect(a->btnListar, &QPushButton::clicked, this, [this, a] { ListarCovid(*a); });
    connect(a->btnTransmitir, &QPushButton::clicked, this, [this, a] { TransmitirCovid(*a); });
    connect(a->btnFechar, &QPushButton::clicked, this, [this] { close(); });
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
        ILayoutTransmissao *layout = FDM->Layout(LayoutDe(*a));
        TClientDataSet *despesas = layout ? layout->VisualizaEnvioDespesa() : nullptr;
        if (a->grdDespesas && despesas && !TDataSetTableModel::DoGrid(a->grdDespesas))
            TDataSetTableModel::Ligar(a->grdDespesas, despesas)->SetReadOnly(true);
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
        if (!a->Pagina || !a->cboEntidade)
            continue;
        QStringList itens;
        FDM->PreencherComboEntidadesComValues(itens, a->ValoresEntidade, login, true);
        a->cboEntidade->clear();
        a->cboEntidade->addItems(itens);
    }
    // The captions follow the year chosen when the window opens.
    if (TAba *ini = Aba(TLayoutTransmissao::ContratoInicial);
        ini && TRegrasTransmissao::ModoPedidos(cboAno->currentData().toString())) {
        if (ini->lblEmpenho)
            ini->lblEmpenho->setText(QStringLiteral("nº Pedido"));
        for (auto &c : ini->Colunas) {
            if (c.Campo == QLatin1String("CODIGO"))
                c.Titulo = QStringLiteral("Pedido");
            else if (c.Campo == QLatin1String("NEMPG"))
                c.Titulo = QStringLiteral("nº Pedido");
            else if (c.Campo == QLatin1String("PKEMP") || c.Campo == QLatin1String("PK_CADPED"))
                c.Titulo = QStringLiteral("ChavePedido");
        }
    }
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
    AplicarColunas(aba.grid, aba.Colunas);
    Filtrar(aba);
}

void TFrmTransmitirColare::ListarCovid(TAba &aba) {
    VincularDataSources();
    FDM->ListarRegistrosEnvioRecDesCovid19();
    AplicarColunas(aba.grid, aba.Colunas);
    AplicarColunas(aba.grdDespesas, aba.ColunasDespesas);
    // Both lists shown whole.
    for (TClientDataSet *ds :
         {&FDM->Layout(aba.Layout)->VisualizaEnvio(), FDM->Layout(aba.Layout)->VisualizaEnvioDespesa()}) {
        if (!ds)
            continue;
        ds->SetFiltered(false);
        ds->SetFilter(QString());
    }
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
        // The pandemic lists are of the exercise: a month or year takes no part.
        if (a->Layout == TLayoutTransmissao::RecDespCovid19)
            continue;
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
    if (ativa && ativa->Layout != TLayoutTransmissao::RecDespCovid19)
        Listar(*ativa);
}

bool TFrmTransmitirColare::ConfirmarAmbiente() {
    return TRegrasTransmissao::ConfirmarAmbiente(
        UsuarioProgramadorOuSuporte && UsuarioProgramadorOuSuporte(), Ambiente(),
        [](const QString &msg) { return TDialogsFactory::Confirm(msg, 1) == 6; });
}

void TFrmTransmitirColare::Transmitir(TAba &aba) {
    if (!ConfirmarAmbiente())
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
    const TLayoutTransmissao layout = LayoutDe(aba);
    const QString mes = cboMes->currentData().toString();
    const QString ano = cboAno->currentData().toString();
    ExecutarTransmissao(
        aba, [this, layout, mes, ano] { FDM->Transmitir(layout, mes, ano); }, [this, &aba] { Listar(aba); });
}

void TFrmTransmitirColare::TransmitirCovid(TAba &aba) {
    if (!ConfirmarAmbiente())
        return;
    ILayoutTransmissao *l = FDM->Layout(aba.Layout);
    auto vazia = [](TClientDataSet *ds) { return !ds || !ds->Active() || ds->IsEmpty(); };
    const bool nada = vazia(&l->VisualizaEnvio()) && vazia(l->VisualizaEnvioDespesa());
    const QString pergunta =
        nada ? QStringLiteral(
                   "Não foram carregados dados sobre Receitas ou Despesas referentes à Covid-19.\r\n\r\n"
                   "Deseja transmitir mesmo assim?")
             : QStringLiteral("Deseja transmitir os dados carregados sobre Receitas e Despesas referentes à "
                              "Covid-19?");
    if (TDialogsFactory::Confirm(pergunta, 1) != 6)
        return;
    ExecutarTransmissao(
        aba, [this] { FDM->TransmitirRecDesCovid19(); }, [this, &aba] { ListarCovid(aba); });
}

void TFrmTransmitirColare::ExecutarTransmissao(TAba &aba, const std::function<void()> &transmitir,
                                               const std::function<void()> &listar) {
    Q_UNUSED(aba);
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
            transmitir();
        }
    } catch (...) {
        TfrmAguardeVista::Liberar();
        MostrarColunasLog();
        listar();
        throw;
    }
    TfrmAguardeVista::Liberar();
    MostrarColunasLog();
    listar();
}

void TFrmTransmitirColare::MostrarColunasLog() {
    // Detail and solution stand in the memos beside the list.
    AplicarColunas(grdLog, {{QStringLiteral("TIPO"), QStringLiteral("TIPO")},
                            {QStringLiteral("MSG_ERRO"), QStringLiteral("MENSAGEM")},
                            {QStringLiteral("ARQUIVO"), QStringLiteral("ARQUIVO")}});
}
