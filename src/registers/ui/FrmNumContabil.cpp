/*
 * Shows a window that collects a month, an entity and, from February on, an optional last number,
 * and hands them to TAcertoSequencial::Executar on confirmation. FormShow fills the entity list
 * from the database, ComboMesChange keeps the number box in step with the month, and BtnOkClick
 * builds the request, runs it while a callback drives the progress bar, then closes the window or
 * gives controls back according to the result. m_escolhaTomada links one run to the next: once a
 * run finds no entries, the month and entity stay frozen for as long as the window object lives.
 */
#include "registers/ui/FrmNumContabil.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "registers/core/ConfigRegistros.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TFrmNumContabil::TFrmNumContabil(TConfigNumContabil config, QWidget *parent)
    : TFrmBaseZUVGO(parent), m_config(std::move(config)) {
    setObjectName(QStringLiteral("FrmNumContabil"));
    // Reads m_config, not the parameter, because config has already been moved from in the
    // initializer list.
    m_c = m_config.Conexao ? m_config.Conexao : &DM().Conexao;
    auto *lay = new QVBoxLayout(this);
    lblTitulo = new QLabel(QStringLiteral("   NÚMERO DE CONTROLE CONTÁBIL TORVIM"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lay->addWidget(lblTitulo);

    auto *form = new QFormLayout;
    ComboMes = new QComboBox(this);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    ComboMes->addItems({"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO",
                        "06 - JUNHO", "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO",
                        "11 - NOVEMBRO", "12 - DEZEMBRO"});
    // Adding items to an empty combo selects the first one, so the selection is removed to make
    // the user choose a month.
    ComboMes->setCurrentIndex(-1);
    comboEntidade = new QComboBox(this);
    comboEntidade->setObjectName(QStringLiteral("comboEntidade"));
    form->addRow(QStringLiteral("Mês de Referência"), ComboMes);
    form->addRow(QStringLiteral("Entidade"), comboEntidade);
    lay->addLayout(form);

    lblUltimoSequencial = new QLabel(
        QStringLiteral(
            "Sequencial do Mês anterior (Deixe em branco para o sistema calcular automaticamente)"),
        this);
    lblUltimoSequencial->setWordWrap(true);
    edtUltimoSequencial = new QLineEdit(this);
    edtUltimoSequencial->setObjectName(QStringLiteral("edtUltimoSequencial"));
    // Digits only: the minus key and anything else is swallowed.
    edtUltimoSequencial->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtUltimoSequencial));
    lay->addWidget(lblUltimoSequencial);
    lay->addWidget(edtUltimoSequencial);

    ck_otimizar = new QCheckBox(QStringLiteral("Otimizado"), this);
    ck_otimizar->setObjectName(QStringLiteral("ck_otimizar"));
    ck_otimizar->setChecked(true);
    lay->addWidget(ck_otimizar);
    ProgTotal = new QProgressBar(this);
    ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    ProgTotal->setValue(0);
    lay->addWidget(ProgTotal);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    lay->addLayout(botoes);

    connect(ComboMes, &QComboBox::currentIndexChanged, this, [this] { ComboMesChange(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        if (!IsModal())
            close();
    });
    setFixedWidth(460);
    // The index was set to -1 before the signal was connected, so the initial hidden state and
    // height have to be applied by hand.
    ComboMesChange();
}

void TFrmNumContabil::FormShow() {
    TFrmBaseZUVGO::FormShow();
    TDM::CaptionForm(this);
    // Emptied first because each show appends the whole list again; without this a second show
    // would double the entities.
    comboEntidade->clear();
    // COALESCE turns a null INCORPORADO into 'N', so those entities stay in the list and only the
    // ones marked 'S' drop out.
    m_c->ForEachRow(
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE DB = :DB AND "
                       "COALESCE(INCORPORADO, 'N') <> 'S' ORDER BY NOME "),
        {{QStringLiteral("DB"), TConfigRegistros::EntidadeCliente(*m_c)}}, [](const QList<TDbColumn> &) {},
        [this](QVector<QVariant> &r) {
            // The code is padded to four digits because BtnOkClick cuts it back out of the text:
            // code 7 becomes "0007-NAME".
            comboEntidade->addItem(QStringLiteral("%1-%2")
                                       .arg(r.value(0).toInt(), 4, 10, QLatin1Char('0'))
                                       .arg(r.value(1).toString().trimmed().toUpper()));
        });
    // The first row added became current by itself; the choice is left open again.
    comboEntidade->setCurrentIndex(-1);
}

// Index 0 is January and -1 is no month. In both cases the number typed earlier is cleared as well
// as hidden, so it cannot return unnoticed when a later month is picked.
void TFrmNumContabil::ComboMesChange() {
    const bool depoisDeJaneiro = ComboMes->currentIndex() > 0;
    if (!depoisDeJaneiro)
        edtUltimoSequencial->clear();
    lblUltimoSequencial->setVisible(depoisDeJaneiro);
    edtUltimoSequencial->setVisible(depoisDeJaneiro);
    setFixedHeight(depoisDeJaneiro ? 255 : 210);
}

void TFrmNumContabil::Habilitar(bool botoes, bool combos) {
    BtnOk->setEnabled(botoes);
    BtnCancel->setEnabled(botoes);
    ComboMes->setEnabled(combos);
    comboEntidade->setEnabled(combos);
}

void TFrmNumContabil::BtnOkClick() {
    // After a run that found no entries the choices already taken are used again.
    if (!m_escolhaTomada) {
        // The index counts from zero: March is index 2 and gives "03". With no selection Mes stays
        // empty and goes to Executar like that.
        Mes = ComboMes->currentIndex() >= 0
                  ? QStringLiteral("%1").arg(ComboMes->currentIndex() + 1, 2, 10, QLatin1Char('0'))
                  : QString();
        const QString item = comboEntidade->currentIndex() >= 0 ? comboEntidade->currentText() : QString();
        // Undoes the padding made in FormShow: "0007-NAME" gives "0007", then 7, then "7".
        Ug = item.isEmpty() ? QString() : QString::number(item.left(4).toInt());
    }
    TPedidoAcerto p;
    p.Mes = Mes;
    p.Ug = Ug;
    // An empty Mes converts to 0, so both it and "01" send no last number.
    p.UltimoSequencial = Mes.toInt() > 1 ? edtUltimoSequencial->text() : QString();
    p.Otimizado = ck_otimizar->isChecked();
    p.TextoEntidade = comboEntidade->currentText();
    p.TextoMes = ComboMes->currentText();
    p.Usuario = m_config.NomeUsuario ? m_config.NomeUsuario() : QString();

    // Everything is locked before the run, since the progress callback lets events through while
    // Executar is still on the stack.
    Habilitar(false, false);
    TAcertoSequencial acerto(*m_c, m_config.ExisteMovimento, TConfigRegistros::NomeProgramaContabil(*m_c));
    const TResultadoAcerto r = acerto.Executar(p, [this](int pos, int total) {
        ProgTotal->setMaximum(total);
        ProgTotal->setValue(pos);
        // Repaints once in 500 positions to keep the cost low. User input is held back, so no
        // click or key is handled in the middle of the run.
        if (pos % 500 == 0)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    switch (r) {
    case TResultadoAcerto::Concluido:
        Habilitar(true, true);
        SetModalResult(mrOk);
        if (!IsModal())
            close();
        break;
    // The buttons come back but the combos stay locked, because the next confirmation reuses Mes
    // and Ug instead of reading them.
    case TResultadoAcerto::SemLancamentos:
        m_escolhaTomada = true;
        Habilitar(true, false);
        break;
    case TResultadoAcerto::Recusado:
    case TResultadoAcerto::Falhou:
        // The combos are released for another choice unless an earlier run has already fixed it.
        Habilitar(true, !m_escolhaTomada);
        break;
    }
}
