#include "shell/InicializacaoZUVGO.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/LogDB.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/Pesquisa.h"
#include "platform/report/windows/ReportPreview.h"
#include "shell/ServicosPrincipalQUVA.h"
#include "shell/SessaoPrincipal.h"
#include "shell/analytics/GoogleAnalytics.h"
#include "shell/interposer/FormInterposer.h"
#include "shell/translations/TextosPortugues.h"
#include "validation/VerificacoesCadastro.h"

#if __has_include("shell/config/DMConfig.h")
#include "shell/config/DMConfig.h"
#define ZUVGO_COM_DMCONFIG 1
#endif

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {
constexpr int kEsperaExposicaoMs = 3000;
}

void MarcaPrimeiraExposicao(QWidget *janela, const char *marca) {
    class TObservador : public QObject {
    public:
        TObservador(QObject *dono, const char *marca) : QObject(dono), m_marca(marca) {}
        bool eventFilter(QObject *obj, QEvent *ev) override {
            if (ev->type() == QEvent::Expose || ev->type() == QEvent::Paint) {
                const auto *w = qobject_cast<QWindow *>(obj);
                if (!w || w->isExposed()) {
                    fprintf(stderr, "inicio %s %lld\n", m_marca, QDateTime::currentMSecsSinceEpoch());
                    fflush(stderr);
                    deleteLater();
                    obj->removeEventFilter(this);
                }
            }
            return false;
        }

    private:
        const char *m_marca;
    };
    janela->winId(); // the top-level window exists before it is shown
    if (QWindow *w = janela->windowHandle())
        w->installEventFilter(new TObservador(janela, marca));
}

std::shared_ptr<IDialogService> TOpcoesInicio::NovoServicoDialogosJanela() {
    return std::make_shared<TMessageBoxDialogService>();
}

TInicializacaoZUVGO::TInicializacaoZUVGO(TOpcoesInicio opcoes) : m_opcoes(std::move(opcoes)) {}

TInicializacaoZUVGO::~TInicializacaoZUVGO() {
    if (m_interposerInstalado)
        RemoverInterposerFormularios();
    // Windows first, then the data modules, the last created first.
    m_principal.reset();
    m_modulos.LiberarTodos();
    TDM::SetFinalizarAplicacao({});
    TSessaoPrincipal::SetFinalizarConexoes({});
    if (m_dialogosInstalados)
        TDialogsFactory::SetService(m_dialogosAnteriores);
    TDM::SetFabricaVerificacoesCadastro({});
}

void TInicializacaoZUVGO::Encerrar(int codigo) {
    if (m_encerrado)
        return;
    m_encerrado = true;
    m_codigo = codigo;
    // Before the message loop runs, Executar returns the code itself; an exit() then would only
    // make every later local event loop of this thread return at once.
    if (m_emLaco)
        QCoreApplication::exit(codigo);
    if (m_opcoes.AoEncerrar)
        m_opcoes.AoEncerrar(codigo);
}

void TInicializacaoZUVGO::RegistrarModulosBase() {
    m_modulos.Registrar(QStringLiteral("TDM"), [] { return new TDM(); });
    m_modulos.Registrar(QStringLiteral("TDMImg"), [] { return new TDMImg(); });
    m_modulos.Registrar(QStringLiteral("TDmIcones"), [] { return new TDmIcones(); });
#ifdef ZUVGO_COM_DMCONFIG
    m_modulos.Registrar(QStringLiteral("TDMConfig"), [] { return new TDMConfig(DM()); });
#endif
    m_modulos.Registrar(QStringLiteral("TDMConexoes"), [] { return TSessaoPrincipal::CriarDMConexoes(); });
    m_modulos.Registrar(QStringLiteral("TdmBase"), [] { return new TdmBase(&DM().Conexao); });
    m_modulos.Registrar(QStringLiteral("TdmNewLog"), [] { return new TdmNewLog(&DM().Conexao); });
    // Modules of other subsystems come from the program's registry.
    const TDataModulosInicio &padrao = TDataModulosInicio::Padrao();
    for (const QString &nome : TDataModulosInicio::Ordem()) {
        if (!m_modulos.Registrado(nome) && padrao.Registrado(nome))
            m_modulos.Registrar(nome, padrao.Criador(nome));
    }
}

bool TInicializacaoZUVGO::Iniciar() {
    // Before anything can fail: the messages of the start-up are boxes in Portuguese too.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        InstalarTextosPortugues(*app);
    if (m_opcoes.Dialogos && !m_dialogosInstalados) {
        m_dialogosAnteriores = TDialogsFactory::Service();
        TDialogsFactory::SetService(m_opcoes.Dialogos);
        m_dialogosInstalados = true;
    }
    // A module or a connection that must end the program does so through the start-up.
    TSessaoPrincipal::SetFinalizarConexoes([this](const QString &mensagem) {
        TDialogsFactory::Error(mensagem);
        Encerrar(1);
    });
    TDM::SetFinalizarAplicacao([this] { Encerrar(1); });
    // Reports on the screen and the printer go through the report's windows.
    InstallReportWindows();
    // The searches the data modules open are the search windows.
    InstalarJanelasPesquisa();
    // The main data module builds the registry-data validator on its first read.
    TDM::SetFabricaVerificacoesCadastro(&TVerificacoesCadastro::Criar);

    RegistrarModulosBase();
    // ZUVGO_TEMPOS_INICIO set: the time each step of the start-up took goes to the error output
    // (the start-up benchmark reads it).
    const bool tempos = !qEnvironmentVariableIsEmpty("ZUVGO_TEMPOS_INICIO");
    QElapsedTimer relogio;
    relogio.start();
    auto marca = [&](const QString &passo) {
        if (tempos)
            fprintf(stderr, "inicio %s %lld ms\n", qPrintable(passo), relogio.restart());
    };
    m_modulos.CriarTodos([&](const QString &nome) {
        marca(nome);
        return !m_encerrado;
    });
    if (m_encerrado)
        return false;

    TOpcoesPrincipal op;
    op.Servicos = std::make_shared<TServicosPrincipalQUVA>(DM());
    op.Registro = m_opcoes.Registro;
    op.Encerrar = [this](int codigo) { Encerrar(codigo); };
    op.Handoff = m_opcoes.Handoff;
    op.LeitorUidPar = m_opcoes.LeitorUidPar;
    op.ConectarAposExposicao = true;
    m_principal = std::make_unique<TFrmPrincipalTORVIMGO>(std::move(op));
    marca(QStringLiteral("TFrmPrincipalTORVIMGO"));
    if (m_encerrado)
        return false;
    // Maximized; without a window manager (a virtual display) the state alone would leave the
    // window at its hinted size, so it also takes the screen's whole work area.
    if (const QScreen *tela = m_principal->screen())
        m_principal->setGeometry(tela->availableGeometry());
    // The instant the main window is first on the screen (its first exposure, after the window system
    // mapped it), for the benchmark to measure from the module's launch.
    if (tempos)
        MarcaPrimeiraExposicao(m_principal.get(), "janela_principal_em");
    m_principal->showMaximized();
    marca(QStringLiteral("janela"));
    // The window is on the screen before the databases open: the connection and the client record
    // follow its first exposure. Typing and clicks wait until they are there.
    if (m_principal->InicioPendente() && !m_encerrado) {
        QEventLoop espera;
        QObject::connect(m_principal.get(), &TFrmPrincipalTORVIMGO::InicioConcluido, &espera,
                         &QEventLoop::quit);
        // a window that is never exposed (a hidden desktop) is not waited for long
        QTimer::singleShot(kEsperaExposicaoMs, &espera, &QEventLoop::quit);
        espera.exec(QEventLoop::ExcludeUserInputEvents);
        m_principal->ConcluirInicio();
        marca(QStringLiteral("conexao"));
    }
    if (m_encerrado)
        return false;
    LigarAnalytics();
    marca(QStringLiteral("analytics"));
    return !m_encerrado;
}

void TInicializacaoZUVGO::LigarAnalytics() {
    // The usage analytics: the service's settings and the section "analytics" of the suite's INI
    // file (the one the connections read), the client record's city and state for its first run,
    // the login the handoff kept. Without a measurement ID or an https endpoint nothing is sent.
    TAnalyticsConfig config;
    TDM *dm = TDM::Instance();
    if (dm) {
        try {
            const QString ini = dm->CaminhoIni();
            config.LerServico(ini);
            config.IniFile = ini;
        } catch (...) {
            // an unreadable INI file: no service and no section
        }
        try {
            const TCadCli &cliente = dm->CadCli();
            config.CidadeCliente = cliente.FCidade;
            config.EstadoCliente = cliente.FEstado;
        } catch (...) {
            // no client record: city and state empty
        }
    }
    config.LoginUsuario = [] {
        TDM *atual = TDM::Instance();
        return atual ? atual->getQUVA_Login() : QString();
    };
    TAnalyticsSettings::Set(config);
    // Every window shown from now on gets the interposer's handling; the main window, shown before
    // its connection and client record were there, gets it now that they are.
    InstalarInterposerFormularios();
    m_interposerInstalado = true;
    TratarJanelaExibida(m_principal.get());
}

void TInicializacaoZUVGO::Capturar() {
    const bool ok = m_principal && m_principal->grab().save(m_opcoes.Captura, "PNG");
    QCoreApplication::exit(ok ? 0 : 1);
}

int TInicializacaoZUVGO::Executar() {
    if (!Iniciar())
        return m_codigo;
    if (!m_opcoes.Captura.isEmpty())
        QTimer::singleShot(0, [this] { Capturar(); });
    m_emLaco = true;
    const int r = QApplication::exec();
    m_emLaco = false;
    // The analytics client goes with the program's last reference: it waits its exit pause and
    // joins none of the requests still running.
    LiberarGoogleAnalytics();
    return m_encerrado ? m_codigo : r;
}
