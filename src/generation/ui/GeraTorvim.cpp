#include "generation/ui/GeraTorvim.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/db/FDConnection.h"
#include "foundation/ui/DataSetTableModel.h"
#include "generation/core/PerfilGeracao.h"
#include "generation/fabrica/DmGeracaoFactory.h"
#include "generation/ui/JanelaAguardeGeracao.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QStringList kTipos = {QStringLiteral("PPA - LDO - LOA"), QStringLiteral("BALANCETE MENSAL"),
                            QStringLiteral("FOLHA DE PAGAMENTO"), QStringLiteral("BALANÇO")};
const QStringList kTiposRun = {TiposGeracao::LOA, TiposGeracao::Mensal, TiposGeracao::Folha,
                               TiposGeracao::Balanco};
const QStringList kMeses = {
    QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
    QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
    QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
    QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
const QString kConsolidado = QStringLiteral("CONSOLIDADO (TODAS AS ENTIDADES)");
// The key of the consolidated row of the entity list; every other row holds its entity code.
constexpr int kChaveConsolidado = -1;
const QString kSecao = QStringLiteral("ZUVGO");
const QString kChaveCodigoEntidade = QStringLiteral("CodigoUltimaEntidade"); // the entity by its code
constexpr int kPapelIcone = Qt::UserRole + 1;

// The five state icons: a coloured disc per state.
QIcon IconeEstado(int estado) {
    static const QColor cores[] = {QColor(200, 30, 30), QColor(30, 150, 40), QColor(230, 190, 20),
                                   QColor(150, 150, 150), QColor(240, 130, 20)};
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(cores[qBound(0, estado, 4)]);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 12, 12);
    return QIcon(pm);
}

} // namespace

TFrmGeraTorvim::TFrmGeraTorvim(const TConfigGeraTorvim &config, QWidget *parent)
    : QWidget(parent), m_cfg(config) {
    setObjectName(QStringLiteral("FrmGeraTorvim"));
    setWindowTitle(QStringLiteral("Geração de Arquivos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The runs started here wait under the program's wait window.
    TJanelaAguardeGeracao::Instalar();
    Monta();
}

TFrmGeraTorvim::~TFrmGeraTorvim() {
    // Generators are owned by the screen: free them before the controls they report to.
    const auto filhos = findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    for (QObject *o : filhos)
        if (dynamic_cast<IDmGeracao *>(o))
            delete o;
}

void TFrmGeraTorvim::Monta() {
    auto *raiz = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    raiz->addWidget(RzPageControl1);

    // ---- "Geração de Arquivos"
    auto *pg1 = new QWidget;
    auto *l1 = new QVBoxLayout(pg1);
    auto *titulo = new QLabel(QStringLiteral("   GERAÇÃO DOS ARQUIVOS TXT"));
    QFont ft = titulo->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 4);
    titulo->setFont(ft);
    l1->addWidget(titulo);
    auto *grade = new QGridLayout;
    ComboTipo = new QComboBox;
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems(kTipos);
    ComboTipo->setCurrentIndex(-1);
    ComboMes = new QComboBox;
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    ComboMes->addItems(kMeses);
    ComboMes->setCurrentIndex(-1);
    ComboMes->setEnabled(false);
    comboEntidade = new QComboBox;
    comboEntidade->setObjectName(QStringLiteral("comboEntidade"));
    EdCaminho = new QLineEdit;
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Arquivos")), 0, 0);
    grade->addWidget(ComboTipo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Mês de Referência")), 0, 2);
    grade->addWidget(ComboMes, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Entidade")), 1, 0);
    grade->addWidget(comboEntidade, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Caminho de Geração dos Arquivos")), 2, 0);
    auto *linhaCaminho = new QHBoxLayout;
    linhaCaminho->addWidget(EdCaminho);
    linhaCaminho->addWidget(SpeedButton1);
    grade->addLayout(linhaCaminho, 2, 1, 1, 3);
    l1->addLayout(grade);
    chkIgnorarMovContabil = new QCheckBox(
        QStringLiteral("Gerar sem Movimentação Contábil (Arquivos LNC e PCT)  e Balanço (PFR)"));
    l1->addWidget(chkIgnorarMovContabil);

    lstArqs = new QTreeWidget;
    lstArqs->setObjectName(QStringLiteral("lstArqs"));
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Linhas"), QStringLiteral("Data"),
                              QStringLiteral("Tamanho"), QStringLiteral("Status")});
    lstArqs->setRootIsDecorated(false);
    lstArqs->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    l1->addWidget(lstArqs, 1);
    auto *legenda = new QHBoxLayout;
    const QStringList legendas = {QStringLiteral("Dados incorretos"), QStringLiteral("Com Sucesso"),
                                  QStringLiteral("Com Advertência"), QStringLiteral("Sendo Preenchido"),
                                  QStringLiteral("Nenhuma Informação")};
    const int estados[] = {icDadosIncorretos, icComSucesso, icComAdvertencia, icSendoPreenchido,
                           icNenhumaInformacao};
    for (int i = 0; i < legendas.size(); ++i) {
        auto *ic = new QLabel;
        ic->setPixmap(IconeEstado(estados[i]).pixmap(14, 14));
        legenda->addWidget(ic);
        auto *tx = new QLabel(legendas[i]);
        tx->setObjectName(QStringLiteral("Legenda%1").arg(estados[i]));
        legenda->addWidget(tx);
    }
    legenda->addStretch();
    LabContaErros = new QLabel(QStringLiteral("..."));
    LabContaErros->setObjectName(QStringLiteral("LabContaErros"));
    LabContaErros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legenda->addWidget(LabContaErros);
    l1->addLayout(legenda);
    LabArqATU = new QLabel(QStringLiteral("Arquivo Atual"));
    ProgTotal = new QProgressBar;
    ProgTotal->setValue(0);
    ProgParcial = new QProgressBar;
    ProgParcial->setValue(0);
    LabRegAtu = new QLabel(QStringLiteral("Registro Atual"));
    l1->addWidget(LabArqATU);
    l1->addWidget(ProgTotal);
    l1->addWidget(ProgParcial);
    l1->addWidget(LabRegAtu);
    auto *rodape = new QHBoxLayout;
    CKZIP = new QCheckBox(QStringLiteral("Gerar Arquivo ZIP"));
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"));
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    rodape->addWidget(CKZIP);
    rodape->addStretch();
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancel);
    rodape->addWidget(BtnSair);
    l1->addLayout(rodape);
    RzPageControl1->addTab(pg1, QStringLiteral("Geração de Arquivos"));

    // ---- "Log de Erros"
    auto *pg2 = new QWidget;
    auto *l2 = new QVBoxLayout(pg2);
    l2->addWidget(new QLabel(QStringLiteral("Listagem de Erros")));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    l2->addWidget(DBGrid1, 2);
    l2->addWidget(new QLabel(QStringLiteral("Detalhe do Erro")));
    DBMemo1 = new QPlainTextEdit;
    DBMemo1->setReadOnly(true);
    l2->addWidget(DBMemo1, 1);
    l2->addWidget(new QLabel(QStringLiteral("Solução")));
    DBMemo2 = new QPlainTextEdit;
    DBMemo2->setReadOnly(true);
    l2->addWidget(DBMemo2, 1);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"));
    auto *linhaImp = new QHBoxLayout;
    linhaImp->addStretch();
    linhaImp->addWidget(btnImprimir);
    l2->addLayout(linhaImp);
    RzPageControl1->addTab(pg2, QStringLiteral("Log de Erros"));

    // ---- " Escolha os Arquivos"
    auto *pg3 = new QWidget;
    auto *l3 = new QVBoxLayout(pg3);
    l3->addWidget(new QLabel(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)")));
    ckall = new QCheckBox(QStringLiteral("Selecionar todos"));
    ckall->setChecked(true);
    l3->addWidget(ckall);
    CheckTXT = new QListWidget;
    CheckTXT->setObjectName(QStringLiteral("CheckTXT"));
    l3->addWidget(CheckTXT, 1);
    RzPageControl1->addTab(pg3, QStringLiteral(" Escolha os Arquivos"));
    RzPageControl1->setTabVisible(2, false);

    connect(ComboTipo, qOverload<int>(&QComboBox::activated), this, [this] { ComboTipoChange(); });
    connect(ckall, &QCheckBox::clicked, this, [this] { ckallClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { close(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this] { RzPageControl1Change(); });
}

void TFrmGeraTorvim::keyPressEvent(QKeyEvent *e) {
    // Not a window-wide shortcut: that one fires before an open list sees its Esc and closes the
    // whole screen. Here only an Esc no control took arrives.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (BtnSair->isEnabled())
            close();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFrmGeraTorvim::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFrmGeraTorvim::closeEvent(QCloseEvent *e) {
    // A running generation ends first: the user is asked whether to cancel it; on yes the run stops
    // and the screen closes once the run has unwound (it frees itself when closed).
    if (m_executando) {
        e->ignore();
        if (m_fecharAoTerminar)
            return;
        if (MensagemConfirma(QStringLiteral("Deseja cancelar a geração?"), TMsgDlgType::mtConfirmation, mbYesNo,
                             mbNo) != mrYes)
            return;
        if (!m_executando) { // the run ended while the question was open
            QTimer::singleShot(0, this, [this] { close(); });
            return;
        }
        m_fecharAoTerminar = true;
        m_cancelado = true;
        if (_DmGeracao)
            _DmGeracao->Cancelar();
        return;
    }
    QWidget::closeEvent(e);
}

void TFrmGeraTorvim::Mensagem(const QString &texto) {
    ::ExibeMensagem(texto, TMsgDlgType::mtInformation, mbOK);
}

QString TFrmGeraTorvim::ArquivoIni() const {
    QString pasta = m_cfg.PastaIni;
    if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    return pasta + QStringLiteral("ZUVGOPARAMS.ini");
}

int TFrmGeraTorvim::Exercicio() const {
    if (!m_cfg.Conexao)
        return 0;
    return m_cfg.Conexao->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB"))
        .toString()
        .trimmed()
        .toInt();
}

void TFrmGeraTorvim::HabilitaMes() {
    const int t = ComboTipo->currentIndex();
    ComboMes->setEnabled(t == 1 || t == 2);
}

void TFrmGeraTorvim::FormShow() {
    const int ano = Exercicio();
    comboEntidade->clear();
    Entidade.clear();
    Consolidado.clear();
    QStringList codigos;
    if (m_cfg.Conexao) {
        m_cfg.Conexao->ForEachRow(
            QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' "
                           "AND COALESCE(EXTRACT(YEAR FROM DATA_EXT), :ANO) >= :ANO ORDER BY NOME"),
            {{QStringLiteral("ANO"), ano}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                const QString codigo = QString::number(r[0].toInt());
                comboEntidade->addItem(codigo.rightJustified(4, u'0') + u'-' + r[1].toString().trimmed().toUpper(),
                                       r[0].toInt());
                codigos << codigo;
            });
    }
    Entidade = codigos.join(QStringLiteral(", "));
    Consolidado = Entidade;
    RzPageControl1->setCurrentIndex(0);
    const QString ini = ArquivoIni();
    if (QFileInfo::exists(ini)) {
        TIniFile f(ini);
        // A position the box does not have chooses nothing: never the last item in its place.
        auto posicao = [](int valor, int itens) { return valor >= 0 && valor < itens ? valor : -1; };
        ComboTipo->setCurrentIndex(
            posicao(f.ReadInteger(kSecao, QStringLiteral("TipoUltimaGeracao"), 1), ComboTipo->count()));
        ComboTipoChange();
        ComboMes->setCurrentIndex(
            posicao(f.ReadInteger(kSecao, QStringLiteral("UltimoMesGerado"), 0), ComboMes->count()));
        // The file serves every exercise, whose lists differ: the entity is found again by its code, and
        // none is chosen when this exercise has no entity of that code (a file written before the code
        // was kept gives its position).
        if (f.ValueExists(kSecao, kChaveCodigoEntidade)) {
            bool ok = false;
            const int codigo = f.ReadString(kSecao, kChaveCodigoEntidade, QString()).trimmed().toInt(&ok);
            comboEntidade->setCurrentIndex(ok ? comboEntidade->findData(codigo) : -1);
        } else {
            comboEntidade->setCurrentIndex(
                posicao(f.ReadInteger(kSecao, QStringLiteral("UltimaEntidadeGerada"), 0), comboEntidade->count()));
        }
        EdCaminho->setText(f.ReadString(kSecao, QStringLiteral("Caminho"), QString()));
    }
    HabilitaMes();
    CKZIP->setChecked(!m_cfg.EmDepuracao);
    RzPageControl1->setTabVisible(2, ano > 2020 && ComboTipo->currentIndex() >= 0);
}

void TFrmGeraTorvim::ComboTipoChange() {
    const int tipo = ComboTipo->currentIndex();
    const bool mesmoTipo = tipo == m_tipoAnterior;
    m_tipoAnterior = tipo;
    const bool balanco = tipo == 3;
    const int pos = comboEntidade->findData(kChaveConsolidado);
    if (balanco && pos < 0)
        comboEntidade->addItem(kConsolidado, kChaveConsolidado);
    else if (!balanco && pos >= 0) {
        // the consolidation goes with its item: no entity takes its place as the choice
        const bool escolhida = comboEntidade->currentIndex() == pos;
        comboEntidade->removeItem(pos);
        if (escolhida)
            comboEntidade->setCurrentIndex(-1);
    }
    // Picking the same type again keeps the month (and the chosen files).
    if (mesmoTipo)
        return;
    // The previous type's run is not this type's: its files, bars and count go.
    LimparArquivos();
    ProgParcial->setValue(0);
    LabContaErros->setText(QStringLiteral("..."));
    ComboMes->setCurrentIndex(-1);
    HabilitaMes();
    if (Exercicio() > 2020)
        CarregaListaArquivos();
}

QStringList TFrmGeraTorvim::ArquivosDoTipo() const {
    const int t = ComboTipo->currentIndex();
    if (t < 0)
        return {};
    const int ano = Exercicio();
    try {
        TContextoGeracao ctx;
        ctx.Conexao = m_cfg.Conexao;
        // A generator only to ask for its files; it is freed at once.
        std::shared_ptr<IDmGeracao> g = m_cfg.CriaGerador
                                            ? m_cfg.CriaGerador(ano, nullptr, ctx)
                                            : TDmGeracaoFactory::GetInstanciaDmGeracao(ano, nullptr, ctx);
        return g ? g->ArquivosDisponiveis(kTiposRun[t]) : QStringList();
    } catch (const std::exception &) {
        return {}; // the refusal is told on "Confirmar"
    }
}

void TFrmGeraTorvim::CarregaListaArquivos() {
    CheckTXT->clear();
    // every file of the new list is ticked, and "Selecionar todos" says so
    ckall->setChecked(true);
    RzPageControl1->setTabVisible(2, ComboTipo->currentIndex() >= 0);
    for (const QString &item : ArquivosDoTipo()) {
        auto *it = new QListWidgetItem(item, CheckTXT);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
}

void TFrmGeraTorvim::ckallClick() {
    for (int i = 0; i < CheckTXT->count(); ++i)
        CheckTXT->item(i)->setCheckState(ckall->isChecked() ? Qt::Checked : Qt::Unchecked);
}

void TFrmGeraTorvim::SalvaUltimaGeracao() {
    // One rewrite of the file: the choices are kept together or not at all.
    TIniFile f(ArquivoIni());
    f.WriteValues({
        {kSecao, QStringLiteral("TipoUltimaGeracao"), QString::number(ComboTipo->currentIndex())},
        {kSecao, QStringLiteral("UltimoMesGerado"), QString::number(ComboMes->currentIndex())},
        {kSecao, QStringLiteral("UltimaEntidadeGerada"), QString::number(comboEntidade->currentIndex())},
        {kSecao, kChaveCodigoEntidade,
         comboEntidade->currentIndex() < 0 ? QString() : comboEntidade->currentData().toString()},
        {kSecao, QStringLiteral("Caminho"), EdCaminho->text()},
    });
}

void TFrmGeraTorvim::LigaLog() {
    TClientDataSet *log = _DmGeracao ? _DmGeracao->GetDataSourceLog() : nullptr;
    if (!log)
        return;
    TDataSetTableModel *m = TDataSetTableModel::Ligar(DBGrid1, log);
    m->SetReadOnly(true);
    // The run recreates the log, which resets the model (and the grid's hidden columns with it).
    connect(m, &QAbstractItemModel::modelReset, this, [this, m] { ConfiguraGradeLog(m); });
    ConfiguraGradeLog(m);
    connect(m, &TDataSetTableModel::CurrentRowChanged, this, [this] { AtualizaMemos(); });
    // bound again on every run: drop the previous binding so the memos are refreshed once per change
    disconnect(log, &TClientDataSet::DataChanged, this, nullptr);
    connect(log, &TClientDataSet::DataChanged, this, [this] { AtualizaMemos(); });
    AtualizaMemos();
}

void TFrmGeraTorvim::ConfiguraGradeLog(TDataSetTableModel *m) {
    // Five columns with their captions, in this order; the problem and the solution are the memos.
    const QStringList campos = {QStringLiteral("erro"), QStringLiteral("descricao"),
                                QStringLiteral("Arquivo"), QStringLiteral("linha"), QStringLiteral("tipo")};
    const QStringList titulos = {QStringLiteral("Erro"), QStringLiteral("Descrição"),
                                 QStringLiteral("Arquivo"), QStringLiteral("Linha"), QStringLiteral("Tipo")};
    for (int c = 0; c < m->columnCount(); ++c) {
        const int i = campos.indexOf(m->FieldName(c));
        DBGrid1->setColumnHidden(c, i < 0);
        if (i >= 0)
            m->setHeaderData(c, Qt::Horizontal, titulos[i], Qt::DisplayRole);
    }
    QHeaderView *cab = DBGrid1->horizontalHeader();
    for (int i = 0; i < campos.size(); ++i) {
        const int c = m->ColumnOf(campos[i]);
        if (c < 0)
            continue;
        cab->moveSection(cab->visualIndex(c), i);
        // the description takes the room the short columns leave, so it is read whole
        cab->setSectionResizeMode(c, campos[i] == QStringLiteral("descricao") ? QHeaderView::Stretch
                                                                              : QHeaderView::ResizeToContents);
    }
}

void TFrmGeraTorvim::AtualizaMemos() {
    TClientDataSet *log = _DmGeracao ? _DmGeracao->GetDataSourceLog() : nullptr;
    const bool temLinha = log && log->Active() && !log->IsEmpty();
    DBMemo1->setPlainText(temLinha ? log->FieldByName(QStringLiteral("problema")).AsString() : QString());
    DBMemo2->setPlainText(temLinha ? log->FieldByName(QStringLiteral("solucao")).AsString() : QString());
}

void TFrmGeraTorvim::BtnOkClick() {
    if (m_executando)
        return;
    const int t = ComboTipo->currentIndex();
    if (t < 0) {
        Mensagem(QStringLiteral("Informe o \"Tipo de Geração\"!!!"));
        ComboTipo->setFocus();
        return;
    }
    TipoArq = kTiposRun[t];
    std::optional<QStringList> lista;
    if (CheckTXT->count() > 0) {
        lista = QStringList();
        for (int i = 0; i < CheckTXT->count(); ++i)
            if (CheckTXT->item(i)->checkState() == Qt::Checked)
                lista->append(CheckTXT->item(i)->text());
        ProgTotal->setMaximum(int(lista->size()) + 1);
    }
    if ((t == 1 || t == 2) && ComboMes->currentIndex() < 0) {
        Mensagem(QStringLiteral("Informe o \"Mês de Referência\"!!!"));
        ComboMes->setFocus();
        return;
    }
    if (comboEntidade->currentIndex() < 0) {
        Mensagem(QStringLiteral("Informe a Entidade!!!"));
        comboEntidade->setFocus();
        return;
    }
    // by the row's key: a code of five digits or a name with "CONSOLIDADO" in it picks its own entity
    const int chave = comboEntidade->currentData().toInt();
    Entidade = chave == kChaveConsolidado ? Consolidado : QString::number(chave);
    const QString pasta = EdCaminho->text().trimmed();
    if (pasta.isEmpty()) {
        Mensagem(QStringLiteral("Informe o caminho de Geração dos Arquivos!!!"));
        EdCaminho->setFocus();
        return;
    }
    if (!QFileInfo(pasta).isDir()) {
        Mensagem(QStringLiteral("Caminho selecionado não é válido!!!"));
        EdCaminho->setFocus();
        return;
    }
    PathTxt = pasta;
    if (!PathTxt.endsWith(u'/') && !PathTxt.endsWith(u'\\'))
        PathTxt += QDir::separator();
    try {
        SalvaUltimaGeracao();
    } catch (const EZuvError &e) {
        ::ExibeMensagem(e.Message(), TMsgDlgType::mtWarning, mbOK);
    }

    QWidget *travados[] = {BtnOk, BtnSair, ComboTipo, ComboMes, comboEntidade, EdCaminho, SpeedButton1};
    for (QWidget *w : travados)
        w->setEnabled(false);
    BtnCancel->setEnabled(true);
    LabContaErros->setText(QStringLiteral("..."));
    LabArqATU->setText(QStringLiteral("Arquivo Atual"));
    LabRegAtu->setText(QStringLiteral("Registro Atual"));
    m_executando = true;
    m_cancelado = false;
    m_concluido = false;
    m_fecharAoTerminar = false;
    // Nothing of an earlier run stays on the screen while this one starts.
    LimparArquivos();
    ProgParcial->setValue(0);
    // Restores the controls however the run ends.
    struct TRestaura {
        TFrmGeraTorvim *f;
        ~TRestaura() {
            f->m_executando = false;
            // The labels tell how the run ended, not the file it was writing.
            f->LabArqATU->setText(f->m_cancelado   ? QStringLiteral("Geração cancelada pelo usuário")
                                  : f->m_concluido ? QStringLiteral("Geração concluída")
                                                   : QStringLiteral("Geração interrompida"));
            f->LabRegAtu->setText(QStringLiteral("Registro Atual"));
            if (f->m_concluido) {
                f->ProgTotal->setValue(f->ProgTotal->maximum());
                f->ProgParcial->setValue(f->ProgParcial->maximum());
            } else {
                f->MarcaNaoGravados();
            }
            if (f->lstArqs->topLevelItemCount() > 0)
                f->lstArqs->scrollToItem(f->lstArqs->topLevelItem(0));
            for (QWidget *w : {static_cast<QWidget *>(f->ComboTipo), static_cast<QWidget *>(f->comboEntidade),
                               static_cast<QWidget *>(f->BtnOk), static_cast<QWidget *>(f->BtnSair),
                               static_cast<QWidget *>(f->EdCaminho), static_cast<QWidget *>(f->SpeedButton1)})
                w->setEnabled(true);
            f->HabilitaMes();
            f->BtnCancel->setEnabled(false);
            if (f->_DmGeracao && f->_DmGeracao->GetDataSourceLog() &&
                f->_DmGeracao->GetDataSourceLog()->Active())
                f->_DmGeracao->GetDataSourceLog()->First();
            if (f->m_fecharAoTerminar) {
                TFrmGeraTorvim *tela = f;
                QTimer::singleShot(0, tela, [tela] { tela->close(); });
            }
        }
    } restaura{this};
    try {
        TContextoGeracao ctx;
        ctx.Conexao = m_cfg.Conexao;
        ctx.ConexaoTasmor = m_cfg.ConexaoTasmor;
        ctx.Progresso = this;
        ctx.EmDepuracao = m_cfg.EmDepuracao;
        ctx.SegundoArgumento = QCoreApplication::arguments().value(2);
        ctx.NomeFornecedor = m_cfg.NomeFornecedor;
        const int ano = Exercicio();
        std::shared_ptr<IDmGeracao> novo = m_cfg.CriaGerador
                                               ? m_cfg.CriaGerador(ano, this, ctx)
                                               : TDmGeracaoFactory::GetInstanciaDmGeracao(ano, this, ctx);
        if (!novo)
            throw EZuvError(QStringLiteral("Não há gerador de arquivos para o exercício %1.").arg(ano));
        // the previous run's generator is freed once the log shows the new one's
        std::shared_ptr<IDmGeracao> anterior = std::exchange(_DmGeracao, novo);
        LigaLog();
        anterior.reset();
        m_concluido =
            _DmGeracao->Gera_arquivos(TipoArq, Entidade, PathTxt, ComboMes->currentText(), CKZIP->isChecked(),
                                      chkIgnorarMovContabil->isChecked(), lista);
        if (_DmGeracao->GetQuantidadeErros() > 0)
            RzPageControl1->setCurrentIndex(1);
    } catch (const std::exception &e) {
        // the application's handler gives the text (a database error in Portuguese, the engine's text
        // only as its detail); a failure in the middle of a file names that file first
        QString texto = TfrmAppException::TextoErro(e);
        if (m_itemAtual && IconeDaLinha(m_itemAtual) == icSendoPreenchido)
            texto = QStringLiteral("O arquivo \"%1\" não foi gerado.\r\n").arg(m_itemAtual->text(0)) + texto;
        MostraFalha(texto);
    }
}

void TFrmGeraTorvim::MostraFalha(const QString &mensagem) {
    // A failure that was logged (a file that could not be created) is shown on the log page too.
    TClientDataSet *log = _DmGeracao ? _DmGeracao->GetDataSourceLog() : nullptr;
    if (log && log->Active() && !log->IsEmpty())
        RzPageControl1->setCurrentIndex(1);
    ::ExibeMensagem(mensagem, TMsgDlgType::mtError, mbOK);
}

void TFrmGeraTorvim::BtnCancelClick() {
    QCoreApplication::processEvents();
    if (m_executando)
        m_cancelado = true;
    if (_DmGeracao) {
        _DmGeracao->Cancelar();
        Mensagem(QStringLiteral("Operação Cancelada pelo Usuário!!!"));
    }
}

void TFrmGeraTorvim::btnImprimirClick() {
    if (!_DmGeracao) {
        Mensagem(QStringLiteral("Nenhuma geração foi feita nesta tela: não há erros para imprimir."));
        return;
    }
    _DmGeracao->PrintRelatorioErros(comboEntidade->currentText(), ComboMes->currentText());
}

void TFrmGeraTorvim::RzPageControl1Change() {
    TClientDataSet *log = _DmGeracao ? _DmGeracao->GetDataSourceLog() : nullptr;
    if (log && log->Active() && !log->IsEmpty())
        log->First();
}

void TFrmGeraTorvim::SpeedButton1Click() {
    const QString atual = EdCaminho->text();
    const QString pasta = m_cfg.EscolhePasta ? m_cfg.EscolhePasta(atual)
                                             : QFileDialog::getExistingDirectory(this, QString(), atual);
    if (pasta.isEmpty())
        return;
    EdCaminho->setText(pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + QDir::separator());
}

// ---- IProgressoGeracao

void TFrmGeraTorvim::LimparArquivos() {
    lstArqs->clear();
    m_itemAtual = nullptr;
    ProgTotal->setValue(0);
}

void TFrmGeraTorvim::DefinirTotalArquivos(int total) {
    // One step more than the files: the bar fills when the run is over (the screen's restore), not when
    // its last file starts.
    ProgTotal->setMaximum(qMax(0, total) + 1);
}

void TFrmGeraTorvim::IniciarArquivo(const QString &nome) {
    ProgParcial->setValue(0);
    // the bar's last step is the end of the run
    if (ProgTotal->value() < ProgTotal->maximum() - 1)
        ProgTotal->setValue(qMax(0, ProgTotal->value()) + 1);
    m_itemAtual = new QTreeWidgetItem(lstArqs, {nome});
    m_itemAtual->setIcon(0, IconeEstado(icSendoPreenchido));
    m_itemAtual->setData(0, kPapelIcone, int(icSendoPreenchido));
    lstArqs->scrollToItem(m_itemAtual);
    LabArqATU->setText(QStringLiteral("Gerando o Arquivo \"") + nome + QStringLiteral("\" "));
    LabRegAtu->setText(QStringLiteral("Iniciando Registro... "));
    // The run lets the user's input through at the start of each file and then about every
    // 100 ms while it writes (AvancarRegistro), so "Cancelar" and the bars work inside long files.
    QCoreApplication::processEvents();
    m_relogioEventos.start();
}

void TFrmGeraTorvim::DefinirTotalRegistros(int total) {
    ProgParcial->setMaximum(qMax(1, total));
    repaint();
}

void TFrmGeraTorvim::AvancarRegistro() {
    if (ProgParcial->value() < ProgParcial->maximum())
        ProgParcial->setValue(qMax(0, ProgParcial->value()) + 1);
    if (!m_relogioEventos.isValid() || m_relogioEventos.elapsed() >= kIntervaloEventosMs) {
        QCoreApplication::processEvents();
        m_relogioEventos.start();
    }
}

void TFrmGeraTorvim::ConcluirArquivo(const QString &linhas, const QString &data, const QString &tamanho,
                                     const QString &status, int icone) {
    if (!m_itemAtual)
        return;
    m_itemAtual->setText(1, linhas);
    m_itemAtual->setText(2, data);
    m_itemAtual->setText(3, tamanho);
    m_itemAtual->setText(4, status);
    m_itemAtual->setIcon(0, IconeEstado(icone));
    m_itemAtual->setData(0, kPapelIcone, icone);
}

void TFrmGeraTorvim::AtualizarErros(const QString &texto) {
    LabContaErros->setText(texto);
    LabContaErros->repaint();
}

void TFrmGeraTorvim::MostrarLogErros() {
    RzPageControl1->setCurrentIndex(1);
}

void TFrmGeraTorvim::MarcaNaoGravados() {
    // A stopped run: the row of the file being written (dropped; a previous complete copy may stay)
    // and any row whose file is not in the folder say the file was not written. Rows of errors keep
    // their count.
    for (int i = 0; i < lstArqs->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = lstArqs->topLevelItem(i);
        const int icone = IconeDaLinha(it);
        if (icone == icDadosIncorretos)
            continue;
        if (icone != icSendoPreenchido && QFileInfo::exists(PathTxt + it->text(0)))
            continue;
        it->setText(4, QStringLiteral("NÃO GERADO"));
        it->setIcon(0, IconeEstado(icDadosIncorretos));
        it->setData(0, kPapelIcone, int(icDadosIncorretos));
    }
}

int TFrmGeraTorvim::IconeDaLinha(const QTreeWidgetItem *item) {
    return item ? item->data(0, kPapelIcone).toInt() : -1;
}
