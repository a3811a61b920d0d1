/*
 * Lets the user pick, from a grid of users, whose certificate will send the data. Each show
 * reloads the list through the data module, binds the grid and applies its stored column
 * configuration; the caller then reads the login and name of the current row. Support staff can
 * instead point to a folder of certificate files, which sets a flag and a path and leaves through
 * the same confirmation. Cancelling goes through ConfirmarSaida, which may ask first.
 */
#include "court/client/windows/FrmSelecionaCertificado.h"
#include "court/client/windows/DuploCliqueGrade.h"

#include "foundation/core/Dialogs.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/GridConfig.h"
#include "model/DMSessao.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The key under which ListarUsuarios stores the grid configuration and FormShow fetches it; both
// must use the same one.
const QString kGrid = QStringLiteral("GridConfigListarUsuarios");

// Zebra rows; the kind of certificate in white bold on green ("A1"), blue ("A3") or red (none).
class TDelegateCertificado : public TZebraDelegate {
public:
    explicit TDelegateCertificado(QTableView *grid) : TZebraDelegate(grid, true), m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        // Looked up at each paint because the delegate is installed in the constructor, while the
        // model is bound only in FormShow.
        const auto *m = TDataSetTableModel::DoGrid(m_grid);
        // compare() gives nonzero for a different name, so this branch takes the other columns,
        // and also a grid without a model.
        if (!m || m->FieldName(index.column()).compare(QLatin1String("CERT_CONFIGURADO"), Qt::CaseInsensitive)) {
            TZebraDelegate::paint(painter, option, index);
            return;
        }
        const QString tipo = index.data(Qt::DisplayRole).toString();
        // Blanks and case are ignored: " a1 " is green and "a3" blue, while an empty or unknown
        // kind is red.
        const QColor fundo = tipo.trimmed().compare(QLatin1String("A1"), Qt::CaseInsensitive) == 0
                                 ? QColor(0, 175, 105)
                             : tipo.trimmed().compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0
                                 ? QColor(0, 120, 205)
                                 : QColor(200, 60, 60);
        // The zebra style goes first, then the colour over it, then the text; in another order the
        // fill would cover the text.
        TConfiguraVisual::ZebrarGrid(m_grid, painter, option, index, false);
        painter->save();
        painter->fillRect(option.rect, fundo);
        painter->restore();
        QFont f = option.font;
        f.setBold(true);
        TConfiguraVisual::EscreverTextoCelula(painter, option, index, tipo, f, Qt::white, Qt::AlignCenter);
    }

private:
    QTableView *m_grid;
};
} // namespace

TDMSelecionaCertificado::TDMSelecionaCertificado(QObject *parent, TFDConnection *conexao)
    : TDMBaseZUVGO(parent),
      FCertificadoUsuarioRepositorio(TQUVARepositorioFactory::CertificadoUsuarioRepositorio(conexao)) {
    qryUsuarios.setObjectName(QStringLiteral("qryUsuarios"));
}

// The same configuration is registered and handed to the repository, so FormShow must fetch it by
// key after this call, not before.
void TDMSelecionaCertificado::ListarUsuarios() {
    auto config = GetGridConfigFactory().Configuracao();
    AddGridConfig(kGrid, config);
    FCertificadoUsuarioRepositorio->ListarUsuariosComCertificado(qryUsuarios, config);
}

// Succeeds only if all three names are regular files in the folder; the first one missing marks an
// error and ends the search. The contents of the files are not examined.
std::shared_ptr<IRespostaMetodo>
TDMSelecionaCertificado::ExisteArquivosCertificadoKestrova(const QString &Caminho) const {
    auto r = NovaRespostaMetodo();
    // "/certs" and "/certs/" both lead to "/certs/cert.pem". An empty path would become "/" and
    // search the root, so the loop rejects a blank path before looking at the disk.
    const QString pasta = Caminho.endsWith(QLatin1Char('/')) ? Caminho : Caminho + QLatin1Char('/');
    for (const char *n : {"cert.pem", "cert_nokeys.pem", "server.key"})
        if (Caminho.trimmed().isEmpty() || !QFileInfo(pasta + QString::fromLatin1(n)).isFile()) {
            r->SetTipoResposta(TTipoResposta::trErro);
            break;
        }
    return r;
}

TFrmSelecionaCertificado::TFrmSelecionaCertificado(QWidget *parent, TFDConnection *conexao,
                                                   QString pastaKestrova)
    : TFrmBaseConfirmarCancelar(parent), CaminhoCertificadoKestrova(std::move(pastaKestrova)) {
    setObjectName(QStringLiteral("FrmSelecionaCertificado"));
    setWindowTitle(QStringLiteral("Selecione o certificado que deseja usar"));
    setWindowFlags(DialogoSemIconesDeBorda());
    resize(693, 356);
    FDM = new TDMSelecionaCertificado(this, conexao);
    auto *lay = new QVBoxLayout(pnlCentro);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *titulo =
        new QLabel(QStringLiteral("Selecione o certificado que será usado para enviar os dados."), pnlCentro);
    titulo->setFixedHeight(20);
    titulo->setStyleSheet(
        QStringLiteral("background:#006060;color:white;font-family:'Segoe UI';font-weight:bold;"));
    lay->addWidget(titulo);
    grdUsuarios = new QTableView(pnlCentro);
    grdUsuarios->setObjectName(QStringLiteral("grdUsuarios"));
    grdUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsuarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsuarios->setItemDelegate(new TDelegateCertificado(grdUsuarios));
    lay->addWidget(grdUsuarios, 1);
    btnCertificadoKestrova = new QPushButton(QStringLiteral("Usar Certificado Kestrova"), pnlRodape);
    btnCertificadoKestrova->setObjectName(QStringLiteral("btnCertificadoKestrova"));
    // Index 0 places the button ahead of the base's own. If the footer had another kind of layout,
    // the button would not be placed in it.
    if (auto *rod = qobject_cast<QHBoxLayout *>(pnlRodape->layout()))
        rod->insertWidget(0, btnCertificadoKestrova);
    connect(btnCertificadoKestrova, &QPushButton::clicked, this, [this] { BtnCertificadoKestrovaClick(); });
    // Double-clicking an empty list counts as cancelling, since there is no user to confirm.
    new TDuploCliqueGrade(grdUsuarios, [this] {
        if (FDM->qryUsuarios.Active() && FDM->qryUsuarios.RecordCount() > 0)
            BtnConfirmarClick();
        else
            BtnCancelarClick();
    });
    // Kept as a replaceable function, so the folder can be chosen without the dialog. An empty
    // result means that the user gave up.
    EscolherPasta = [this](const QString &inicial) {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("Pasta do Certificado Digital Kestrova"), inicial);
    };
}

// The const_cast is there because FieldByName is not const; the data is only read. A closed or
// empty list gives an empty string, so callers must be ready for no login.
QString TFrmSelecionaCertificado::LoginSelecionado() const {
    const TClientDataSet &q = FDM->qryUsuarios;
    return q.Active() && q.RecordCount() > 0 ? const_cast<TClientDataSet &>(q).FieldByName("LOGIN").AsString()
                                             : QString();
}

QString TFrmSelecionaCertificado::NomeSelecionado() const {
    const TClientDataSet &q = FDM->qryUsuarios;
    return q.Active() && q.RecordCount() > 0 ? const_cast<TClientDataSet &>(q).FieldByName("NOME").AsString()
                                             : QString();
}

void TFrmSelecionaCertificado::FormShow() {
    TFrmBaseConfirmarCancelar::FormShow();
    const bool suporte =
        DMSessao && DMSessao->Servicos() &&
        DMSessao->Servicos()->Autorizacao()->Autorizar(QStringLiteral("UsuarioProgramadorOuSuporte"));
    // Without a session or its services the button is hidden too.
    btnCertificadoKestrova->setVisible(suporte);
    FDM->ListarUsuarios();
    // The grid is touched only if the query opened. Binding comes first because the visual style
    // and then the stored configuration act on the bound columns.
    if (FDM->qryUsuarios.Active()) {
        TDataSetTableModel::Ligar(grdUsuarios, &FDM->qryUsuarios);
        ConfiguradorVisual()->ConfigurarGrid(grdUsuarios, TTipoVisualGrid::PadraoSelecionaLinha);
        TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(grdUsuarios, FDM->GetGridConfig(kGrid));
    }
}

// Any parameter value other than "S" allows leaving without a question. With "S" the user must
// answer yes; any other answer keeps the window open.
bool TFrmSelecionaCertificado::ConfirmarSaida() {
    return Parametros()->AsString(QStringLiteral("FecharColareAoCancelar")) != QLatin1String("S") ||
           TDialogsFactory::Confirm(
               QStringLiteral("O Colare exige um certificado configurado, se sair agora o módulo "
                              "será finalizado.\r\n\r\nTem certeza que deseja sair?"),
               1) == mrYes;
}

void TFrmSelecionaCertificado::BtnCancelarClick() {
    // Asks before the base handler runs, so a refusal leaves the window and its result as they
    // were.
    if (!ConfirmarSaida())
        return;
    TFrmBaseConfirmarCancelar::BtnCancelarClick();
}

void TFrmSelecionaCertificado::BtnCertificadoKestrovaClick() {
    // Support staff only; the folder is never taken silently from a built-in place.
    QString pasta = CaminhoCertificadoKestrova.trimmed();
    QString aviso =
        QStringLiteral("Arquivos do Certificado Digital Kestrova não foram encontrados no diretório "
                       "padrão \"%1\" \r\n\r\nPor favor selecione o diretório onde se econtra os "
                       "Arquivos do Certificado Digital Kestrova.")
            .arg(pasta);
    // Tests the configured folder first, so no dialog appears when it is complete. Each incomplete
    // folder brings a warning and another choice, and the first warning alone quotes the default
    // path.
    while (!FDM->ExisteArquivosCertificadoKestrova(pasta)->Sucesso()) {
        TDialogsFactory::Warning(aviso);
        aviso = QStringLiteral(
            "Arquivos do Certificado Digital Kestrova não foram encontrados no diretório informado. "
            "\r\n\r\nPor favor selecione o diretório onde se econtra os Arquivos do Certificado "
            "Digital Kestrova.");
        const QString escolhida = EscolherPasta ? EscolherPasta(pasta) : QString();
        // Giving up leaves the stored path and the flag unchanged, with the window still open on
        // the user list.
        if (escolhida.isEmpty())
            return;
        pasta = escolhida;
    }
    // Path and flag are set before confirming, because the confirmation may close the window and
    // the caller then reads them.
    CaminhoCertificadoKestrova = pasta;
    UsarCertificadoKestrova = true;
    BtnConfirmarClick();
}
