/*
 * Builds and runs the dialog that shows a user's configured certificate and saves a new one.
 * FormShow copies the user's code and login into the parameter bag of FDM, has the stored
 * certificate loaded and preselects the matching options. The three option groups form a cascade:
 * certificate kind resets file generation, which resets the OpenSSL folder, so a change higher up
 * clears what was entered below it. BtnSalvarClick puts the entries into that same bag, lets FDM
 * store them and, on success, refreshes the labels and closes with mrOk. The bag and
 * FConfigUsuario are the state these steps share, and both are filled in FormShow before the
 * cascade first runs.
 */
#include "court/client/windows/FrmConfiguraCertificadoDigital.h"

#include "court/client/windows/FrmProgressoSimples.h"
#include "foundation/core/Dialogs.h"
#include "foundation/utils/Utils.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QLabel *Titulo(QWidget *pai, const QString &texto) {
    auto *l = new QLabel(texto, pai);
    l->setFixedHeight(20);
    l->setStyleSheet(
        QStringLiteral("background:#006060;color:white;font-family:'Segoe UI';font-weight:bold;"));
    return l;
}

QLabel *Valor(QWidget *pai, const char *nome) {
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("font-weight:bold;"));
    return l;
}

// Hands back the edit as the result and its "..." button through botao. Neither is in a layout
// yet; the caller passes the pair to Linha, which places them side by side.
QLineEdit *Campo(QWidget *pai, const char *nome, QToolButton **botao, const char *nomeBotao) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    *botao = new QToolButton(pai);
    (*botao)->setObjectName(QString::fromLatin1(nomeBotao));
    (*botao)->setText(QStringLiteral("..."));
    return e;
}

// Adding the edit and the button to the layout makes w their parent, so they move out of the group
// box they were created in but stay inside it through w. The edit takes all the spare width.
QWidget *Linha(QWidget *pai, QLineEdit *e, QToolButton *b) {
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(e, 1);
    l->addWidget(b);
    return w;
}

// Ids follow the order of textos, starting at 0: {"A1", "A3"} gives A1 = 0 and A3 = 1. The
// handlers and the saved parameters work with these numbers, so reordering the texts changes their
// meaning.
QButtonGroup *Escolha(QWidget *pai, QLayout *lay, const QString &nome,
                      std::initializer_list<const char *> textos) {
    auto *g = new QButtonGroup(pai);
    g->setObjectName(nome);
    g->setExclusive(true);
    int i = 0;
    for (const char *t : textos) {
        auto *r = new QRadioButton(QString::fromUtf8(t), pai);
        g->addButton(r, i++);
        lay->addWidget(r);
    }
    return g;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
// buttons are cleared. Afterwards checkedId() is -1 until something is selected.
void Limpar(QButtonGroup *g) {
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

// An id without a button is ignored. Checking by code does not emit idClicked, so callers that
// need the dependent fields updated must call the group's click handler themselves.
void Selecionar(QButtonGroup *g, int i) {
    if (QAbstractButton *b = g->button(i))
        b->setChecked(true);
}

} // namespace

TFrmConfiguraCertificadoDigital::TFrmConfiguraCertificadoDigital(QWidget *parent, TFDConnection *conexao)
    : TFrmBaseSalvarFechar(parent) {
    setObjectName(QStringLiteral("FrmConfiguraCertificadoDigital"));
    setWindowTitle(QStringLiteral("Configuração certificado digital"));
    setWindowFlags(DialogoSemIconesDeBorda());
    resize(476, 675);
    // Without a connection the data module receives a null repository instead of one built here.
    FDM = new TDMConfiguracaoCertificadoDigital(
        this, conexao ? TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conexao) : nullptr);
    auto *lay = new QVBoxLayout(pnlCentro);
    lay->addWidget(Titulo(pnlCentro, QStringLiteral("Certificado configurado")));
    auto *conf = new QFormLayout;
    lblTipoCertificadoValue = Valor(pnlCentro, "lblTipoCertificadoValue");
    lblCertPfxValue = Valor(pnlCentro, "lblCertPfxValue");
    lblCertPemValue = Valor(pnlCentro, "lblCertPemValue");
    lblCertNoKeysPemValue = Valor(pnlCentro, "lblCertNoKeysPemValue");
    lblServerKeyValue = Valor(pnlCentro, "lblServerKeyValue");
    conf->addRow(QStringLiteral("Tipo certificado:"), lblTipoCertificadoValue);
    conf->addRow(QStringLiteral("CertPfx:"), lblCertPfxValue);
    conf->addRow(QStringLiteral("CertPem:"), lblCertPemValue);
    conf->addRow(QStringLiteral("CertNoKeysPem:"), lblCertNoKeysPemValue);
    conf->addRow(QStringLiteral("ServerKey:"), lblServerKeyValue);
    lay->addLayout(conf);
    lblNovaConfiguracao = Valor(pnlCentro, "lblNovaConfiguracao");
    lblNovaConfiguracao->setStyleSheet(QStringLiteral("font-weight:bold;color:blue;"));
    // Stays hidden until ExibirCertificadoConfigurado(true) runs after a successful save.
    lblNovaConfiguracao->hide();
    lay->addWidget(lblNovaConfiguracao);
    lay->addWidget(Titulo(pnlCentro, QStringLiteral("Configurar novo certificado")));
    auto *tipo = new QGroupBox(QStringLiteral("Selecione o tipo de certificado que será usado"), pnlCentro);
    auto *lt = new QHBoxLayout(tipo);
    rgpTipoCertificado = Escolha(tipo, lt, QStringLiteral("rgpTipoCertificado"), {"A1", "A3"});
    lay->addWidget(tipo);

    gpbCertificadoA1 = new QGroupBox(QStringLiteral("Certificado A1"), pnlCentro);
    gpbCertificadoA1->setObjectName(QStringLiteral("gpbCertificadoA1"));
    auto *la1 = new QFormLayout(gpbCertificadoA1);
    edtCertificadoPfx = Campo(gpbCertificadoA1, "edtCertificadoPfx", &btnCertificadoPfx, "btnCertificadoPfx");
    la1->addRow(QStringLiteral("Arquivo PFX do certificado"),
                Linha(gpbCertificadoA1, edtCertificadoPfx, btnCertificadoPfx));
    edtSenhaCertificado =
        Campo(gpbCertificadoA1, "edtSenhaCertificado", &btnVisualizarSenha, "btnVisualizarSenha");
    edtSenhaCertificado->setEchoMode(QLineEdit::Password);
    edtSenhaCertificado->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    btnVisualizarSenha->setToolTip(QStringLiteral("Visualizar senha"));
    la1->addRow(QStringLiteral("Senha do certificado"),
                Linha(gpbCertificadoA1, edtSenhaCertificado, btnVisualizarSenha));
    auto *geracao = new QGroupBox(QStringLiteral("Geração dos arquivos do certificado"), gpbCertificadoA1);
    auto *lg = new QHBoxLayout(geracao);
    rgpGeracaoArquivos = Escolha(geracao, lg, QStringLiteral("rgpGeracaoArquivos"), {"Automática", "Manual"});
    la1->addRow(geracao);
    gpbInstalacaoOpenSSL = new QGroupBox(QStringLiteral("Instalação do OpenSSL"), gpbCertificadoA1);
    gpbInstalacaoOpenSSL->setObjectName(QStringLiteral("gpbInstalacaoOpenSSL"));
    auto *lo = new QVBoxLayout(gpbInstalacaoOpenSSL);
    auto *lor = new QHBoxLayout;
    rgpInstalacaoOpenSSL = Escolha(gpbInstalacaoOpenSSL, lor, QStringLiteral("rgpInstalacaoOpenSSL"),
                                   {"Detectar automaticamente", "Informar manualmente"});
    lo->addLayout(lor);
    edtInstalacaoOpenSSL =
        Campo(gpbInstalacaoOpenSSL, "edtInstalacaoOpenSSL", &btnInstalacaoOpenSSL, "btnInstalacaoOpenSSL");
    // A caption of its own: the folder fills the edit, so a placeholder would not stay readable.
    auto *lblInstalacao = new QLabel(QStringLiteral("Pasta da instalação do OpenSSL"), gpbInstalacaoOpenSSL);
    lblInstalacao->setObjectName(QStringLiteral("lblInstalacaoOpenSSL"));
    lblInstalacao->setBuddy(edtInstalacaoOpenSSL);
    lo->addWidget(lblInstalacao);
    lo->addWidget(Linha(gpbInstalacaoOpenSSL, edtInstalacaoOpenSSL, btnInstalacaoOpenSSL));
    la1->addRow(gpbInstalacaoOpenSSL);
    gpbImportacaoManual = new QGroupBox(QStringLiteral("Importação manual dos arquivos"), gpbCertificadoA1);
    gpbImportacaoManual->setObjectName(QStringLiteral("gpbImportacaoManual"));
    auto *lm = new QFormLayout(gpbImportacaoManual);
    edtArquivoCertPem =
        Campo(gpbImportacaoManual, "edtArquivoCertPem", &btnArquivoCertPem, "btnArquivoCertPem");
    edtArquivoCertNoKeysPem = Campo(gpbImportacaoManual, "edtArquivoCertNoKeysPem", &btnArquivoCertNoKeysPem,
                                    "btnArquivoCertNoKeysPem");
    edtArquivoServerKey =
        Campo(gpbImportacaoManual, "edtArquivoServerKey", &btnArquivoServerKey, "btnArquivoServerKey");
    lm->addRow(QStringLiteral("Arquivo cert.pem"),
               Linha(gpbImportacaoManual, edtArquivoCertPem, btnArquivoCertPem));
    lm->addRow(QStringLiteral("Arquivo cert_nokeys.pem"),
               Linha(gpbImportacaoManual, edtArquivoCertNoKeysPem, btnArquivoCertNoKeysPem));
    lm->addRow(QStringLiteral("Arquivo server.key"),
               Linha(gpbImportacaoManual, edtArquivoServerKey, btnArquivoServerKey));
    // Starts hidden because it shares its place with gpbInstalacaoOpenSSL; rgpGeracaoArquivosClick
    // shows one and hides the other.
    gpbImportacaoManual->hide();
    la1->addRow(gpbImportacaoManual);
    lay->addWidget(gpbCertificadoA1, 1);

    // idClicked reacts to the user's clicks only, not to setChecked. The handlers can therefore
    // select options in the lower groups without setting off a second run of the cascade.
    connect(rgpTipoCertificado, &QButtonGroup::idClicked, this, [this] { rgpTipoCertificadoClick(); });
    connect(rgpGeracaoArquivos, &QButtonGroup::idClicked, this, [this] { rgpGeracaoArquivosClick(); });
    connect(rgpInstalacaoOpenSSL, &QButtonGroup::idClicked, this, [this] { rgpInstalacaoOpenSSLClick(); });
    connect(btnVisualizarSenha, &QToolButton::clicked, this, [this] { btnVisualizarSenhaClick(); });
    // Makes one click handler per file field. The edit pointer and the filter are captured by
    // value because the handler outlives this constructor call. A cancelled dialog returns an
    // empty name and leaves the field as it was.
    auto arquivo = [this](QLineEdit *e, const QString &filtro) {
        return [this, e, filtro] {
            const QString f = QFileDialog::getOpenFileName(this, QString(), e->text(), filtro);
            if (!f.isEmpty())
                e->setText(f);
        };
    };
    connect(btnCertificadoPfx, &QToolButton::clicked, this,
            arquivo(edtCertificadoPfx, QStringLiteral("Arquivo PFX (*.pfx)")));
    connect(btnArquivoCertPem, &QToolButton::clicked, this,
            arquivo(edtArquivoCertPem, QStringLiteral("Arquivo PEM (*.pem)")));
    connect(btnArquivoCertNoKeysPem, &QToolButton::clicked, this,
            arquivo(edtArquivoCertNoKeysPem, QStringLiteral("Arquivo PEM (*.pem)")));
    connect(btnArquivoServerKey, &QToolButton::clicked, this,
            arquivo(edtArquivoServerKey, QStringLiteral("Arquivo Key (*.key)")));
    // Same rule as for the files: cancelling keeps the current folder. A chosen folder goes
    // through AddBarra, as the one typed by hand does when saving.
    connect(btnInstalacaoOpenSSL, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QString(), edtInstalacaoOpenSSL->text());
        if (!d.isEmpty())
            edtInstalacaoOpenSSL->setText(TDiretorioUtils::AddBarra(d));
    });
}

TFrmConfiguraCertificadoDigital::~TFrmConfiguraCertificadoDigital() = default;

// Copies the five display values from the parameter bag to their labels, so
// CarregarCertificadoUsuario has to run first for them to be current. NovaConfiguracao also shows
// the time of the save that just succeeded.
void TFrmConfiguraCertificadoDigital::ExibirCertificadoConfigurado(bool NovaConfiguracao) {
    auto p = FDM->Parametros();
    const struct {
        QLabel *rotulo;
        const char *param;
    } valores[] = {{lblTipoCertificadoValue, "ParamTipoCertificadoValue"},
                   {lblCertPfxValue, "ParamCertPfxValue"},
                   {lblCertPemValue, "ParamCertPemValue"},
                   {lblCertNoKeysPemValue, "ParamCertNoKeysPemValue"},
                   {lblServerKeyValue, "ParamServerKeyValue"}};
    for (const auto &v : valores) {
        const QString t = p->AsString(QString::fromLatin1(v.param));
        v.rotulo->setText(t);
        // "OK" turns teal and "NE" red; anything else, such as the kind "A1" or an empty value,
        // keeps the normal text colour.
        const QString cor = t == QLatin1String("OK")   ? QStringLiteral("teal")
                            : t == QLatin1String("NE") ? QStringLiteral("red")
                                                       : QStringLiteral("palette(window-text)");
        // setStyleSheet replaces the whole sheet of the label, so the bold set by Valor has to be
        // repeated here.
        v.rotulo->setStyleSheet(QStringLiteral("font-weight:bold;color:%1;").arg(cor));
    }
    lblNovaConfiguracao->setVisible(NovaConfiguracao);
    if (NovaConfiguracao)
        lblNovaConfiguracao->setText(
            QStringLiteral("Novo certificado configurado em: ") +
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss")));
}

// The order matters: the login must be in the bag before the certificate is loaded, and
// FConfigUsuario must be loaded before the options are selected, because the manual folder choice
// reads the saved path from it.
void TFrmConfiguraCertificadoDigital::FormShow() {
    TFrmBaseSalvarFechar::FormShow();
    auto p = FDM->Parametros();
    p->Add(QStringLiteral("ParamCodigoUsuario"),
           Parametros()->AsString(QStringLiteral("ParamCodigoUsuario")));
    p->Add(QStringLiteral("ParamLoginUsuario"), Parametros()->AsString(QStringLiteral("ParamLoginUsuario")));
    // While this is true, a failed search for OpenSSL switches to manual entry without a warning,
    // so merely opening the window does not bring up a message.
    FChamadoNoOnShow = true;
    const QString login = p->AsString(QStringLiteral("ParamLoginUsuario")).trimmed();
    // A failed load is reported and the window still opens, so that a new certificate can be
    // configured.
    try {
        FDM->CarregarCertificadoUsuario(login);
    } catch (const EZuvError &e) {
        TDialogsFactory::Error(e.Message());
    }
    ExibirCertificadoConfigurado(false);
    FConfigUsuario = std::make_unique<TConfiguracaoUsuarioColare>(login);
    FConfigUsuario->Carregar();
    // The configured kind comes chosen: an "A3" user is not offered the file entry first.
    const QString tipo = p->AsString(QStringLiteral("ParamTipoCertificadoValue"));
    // No value, "NE" and "A1" all preselect A1 (id 0); any other value preselects A3 (id 1).
    const bool a1 = tipo.isEmpty() || tipo == QLatin1String("NE") || tipo == QLatin1String("A1");
    Selecionar(rgpTipoCertificado, a1 ? 0 : 1);
    rgpTipoCertificadoClick();
    FChamadoNoOnShow = false;
}

// Top of the cascade. Choosing A3 (id 1), for example, empties and disables the PFX and password
// fields, disables the generation options and selects "Automática"; the lower handlers then empty
// and disable the OpenSSL folder as well.
void TFrmConfiguraCertificadoDigital::rgpTipoCertificadoClick() {
    Limpar(rgpGeracaoArquivos);
    edtCertificadoPfx->clear();
    edtSenhaCertificado->clear();
    const bool a1 = rgpTipoCertificado->checkedId() == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{edtCertificadoPfx, btnCertificadoPfx,
                                                       edtSenhaCertificado, btnVisualizarSenha})
        w->setEnabled(a1);
    for (QAbstractButton *b : rgpGeracaoArquivos->buttons())
        b->setEnabled(a1);
    // Hides the password again, so one typed after an earlier reveal does not appear in clear
    // text.
    edtSenhaCertificado->setEchoMode(QLineEdit::Password);
    btnVisualizarSenha->setToolTip(QStringLiteral("Visualizar senha"));
    Selecionar(rgpGeracaoArquivos, 0);
    rgpGeracaoArquivosClick();
}

// Middle of the cascade. "Manual" (id 1) swaps the OpenSSL group for the three file fields. These
// are emptied on every run, so switching to "Automática" and back loses the chosen files.
void TFrmConfiguraCertificadoDigital::rgpGeracaoArquivosClick() {
    Limpar(rgpInstalacaoOpenSSL);
    const bool manual = rgpGeracaoArquivos->checkedId() == 1;
    gpbInstalacaoOpenSSL->setVisible(!manual);
    gpbImportacaoManual->setVisible(manual);
    for (QLineEdit *e : {edtArquivoCertPem, edtArquivoCertNoKeysPem, edtArquivoServerKey}) {
        e->clear();
        e->setEnabled(manual);
    }
    for (QToolButton *b : {btnArquivoCertPem, btnArquivoCertNoKeysPem, btnArquivoServerKey})
        b->setEnabled(manual);
    const bool a1 = rgpTipoCertificado->checkedId() == 0;
    for (QAbstractButton *b : rgpInstalacaoOpenSSL->buttons())
        b->setEnabled(a1);
    // A3 goes straight to option 1, which avoids searching for an OpenSSL installation that kind
    // does not use here.
    Selecionar(rgpInstalacaoOpenSSL, a1 ? 0 : 1);
    rgpInstalacaoOpenSSLClick();
}

// End of the cascade; decides where the OpenSSL folder comes from. It starts by clearing the
// field, so a folder typed earlier does not survive a change of option.
void TFrmConfiguraCertificadoDigital::rgpInstalacaoOpenSSLClick() {
    edtInstalacaoOpenSSL->clear();
    // With A3 or manual files no folder is asked for: the field stays empty and disabled whichever
    // option is checked.
    if (rgpTipoCertificado->checkedId() != 0 || rgpGeracaoArquivos->checkedId() == 1) {
        edtInstalacaoOpenSSL->setEnabled(false);
        btnInstalacaoOpenSSL->setEnabled(false);
        return;
    }
    if (rgpInstalacaoOpenSSL->checkedId() == 0) {
        edtInstalacaoOpenSSL->setEnabled(false);
        btnInstalacaoOpenSSL->setEnabled(false);
        edtInstalacaoOpenSSL->setText(TDMConfiguracaoCertificadoDigital::GetInstalacaoOpenSSL());
        // Nothing was detected, so option 1 is selected and the handler calls itself once. That
        // call takes the else branch, which enables the field, and so cannot recurse further. The
        // warning comes afterwards, when the field is ready for typing.
        if (edtInstalacaoOpenSSL->text().trimmed().isEmpty()) {
            Selecionar(rgpInstalacaoOpenSSL, 1);
            rgpInstalacaoOpenSSLClick();
            if (!FChamadoNoOnShow)
                TDialogsFactory::Warning(QStringLiteral(
                    "Não foi possível localizar a instalação do OpenSSL. Por favor informe manualmente."));
        }
    } else {
        edtInstalacaoOpenSSL->setEnabled(true);
        btnInstalacaoOpenSSL->setEnabled(true);
        // Offers the folder saved for this user. FConfigUsuario is null until FormShow creates it,
        // hence the check.
        if (FConfigUsuario && !FConfigUsuario->OpenSSLCaminhoInstalacao.trimmed().isEmpty())
            edtInstalacaoOpenSSL->setText(FConfigUsuario->OpenSSLCaminhoInstalacao.trimmed());
    }
}

// The current echo mode is the only state of the toggle; the tooltip names what the next click
// will do.
void TFrmConfiguraCertificadoDigital::btnVisualizarSenhaClick() {
    const bool oculta = edtSenhaCertificado->echoMode() == QLineEdit::Password;
    edtSenhaCertificado->setEchoMode(oculta ? QLineEdit::Normal : QLineEdit::Password);
    btnVisualizarSenha->setToolTip(oculta ? QStringLiteral("Esconder senha")
                                          : QStringLiteral("Visualizar senha"));
}

// The question appears only when the caller set MostrarAvisoNoFechar to "S"; otherwise leaving is
// allowed at once. With the question, anything but yes keeps the window open.
bool TFrmConfiguraCertificadoDigital::ConfirmarSaida() {
    return Parametros()->AsString(QStringLiteral("MostrarAvisoNoFechar")) != QLatin1String("S") ||
           TDialogsFactory::Confirm(
               QStringLiteral("O Colare precisa de um certificado configurado, se sair agora o módulo "
                              "será finalizado.\r\n\r\nTem certeza que deseja sair?"),
               1) == mrYes;
}

void TFrmConfiguraCertificadoDigital::BtnFecharClick() {
    if (!ConfirmarSaida())
        return;
    // Setting the result is left to end a modal run; a window shown non-modally has to be closed
    // explicitly.
    SetModalResult(mrCancel);
    if (!IsModal())
        close();
}

// Saves in a fixed order: collect the entries, store them through FDM, detach the progress, then
// reload and close. The main window is looked up by name first, because the progress window needs
// it as parent; without it nothing is saved.
void TFrmConfiguraCertificadoDigital::BtnSalvarClick() {
    QWidget *principal = TAppUtilsUi::FindFormByName(QStringLiteral("FrmColarePrincipal"));
    if (!principal) {
        TDialogsFactory::Error(
            QStringLiteral("Erro no processo de salvar. O seguinte erro ocorreu: \r\n") +
            QStringLiteral("Módulo principal do Colare não foi encontrado. Por favor entre em "
                           "contato com o suporte."));
        return;
    }
    // Although it has a Qt parent, the progress window is owned by this pointer and is destroyed
    // when the method ends, after success and failure alike.
    auto progresso = std::make_unique<TFrmProgressoSimples>(principal);
    progresso->FProgressoHandler->SetInfo(QStringLiteral("Salvando configurações do certificado"));
    FDM->SetProgresso(progresso->FProgressoHandler);
    progresso->show();
    QString pasta = edtInstalacaoOpenSSL->text();
    // A blank folder is passed on as it is, since adding a separator would turn "no folder" into a
    // path.
    if (!pasta.trimmed().isEmpty())
        pasta = TDiretorioUtils::AddBarra(pasta);
    auto p = FDM->Parametros();
    // The option groups are passed as their ids: A1 with "Automática" gives 0 and 0, A3 gives 1
    // for the kind. Detection is passed as a boolean instead, true for id 0.
    p->Add(QStringLiteral("ParamTipoCertificado"), rgpTipoCertificado->checkedId());
    p->Add(QStringLiteral("ParamTipoGeracaoArquivos"), rgpGeracaoArquivos->checkedId());
    p->Add(QStringLiteral("ParamDetectarInstalacaoOpenSSL"), rgpInstalacaoOpenSSL->checkedId() == 0);
    p->Add(QStringLiteral("ParamCertificadoPfx"), edtCertificadoPfx->text());
    p->Add(QStringLiteral("ParamSenhaCertificado"), edtSenhaCertificado->text());
    p->Add(QStringLiteral("ParamInstalacaoOpenSSL"), pasta);
    p->Add(QStringLiteral("ParamArquivoCertPem"), edtArquivoCertPem->text());
    p->Add(QStringLiteral("ParamArquivoCertNoKeysPem"), edtArquivoCertNoKeysPem->text());
    p->Add(QStringLiteral("ParamArquivoServerKey"), edtArquivoServerKey->text());
    const auto resposta = FDM->SalvarConfiguracao();
    // The typed password leaves the parameter bag once used.
    p->Add(QStringLiteral("ParamSenhaCertificado"), QString());
    const bool ok = GetManipulaRespostaMetodo()->Manipular(resposta);
    // The handler comes from the progress window, so FDM must let go of it before that window is
    // destroyed at the end of the method.
    FDM->SetProgresso(nullptr);
    if (ok) {
        progresso->close();
        // Reads the certificate back, so the labels show what was stored and not what was typed.
        FDM->CarregarCertificadoUsuario(p->AsString(QStringLiteral("ParamLoginUsuario")).trimmed());
        ExibirCertificadoConfigurado(true);
        if (FConfigUsuario) {
            FConfigUsuario->OpenSSLDetectarAutomaticamente = rgpInstalacaoOpenSSL->checkedId() == 0;
            FConfigUsuario->OpenSSLCaminhoInstalacao = pasta;
            // The certificate is already stored: a folder that "colare.ini" cannot keep is told, and the
            // configuration still ends as saved.
            try {
                FConfigUsuario->Salvar();
            } catch (const EZuvError &e) {
                TDialogsFactory::Warning(e.Message());
            }
        }
        SetModalResult(mrOk);
        if (!IsModal())
            close();
    } else {
        // After a failure no modal result is set and the fields keep their contents, so the user
        // can correct an entry and save again.
        progresso->StopGif();
    }
}
