// zuvgo: the program body. The start-up lives in the shell; this file only wires in the feature
// windows that are linked into the program.
#include "chart_of_accounts/PcaspObj.h"
#include "chart_of_accounts/ui/ComplementoFontePCASP.h"
#include "chart_of_accounts/ui/ListaMarcavelPCASP.h"
#include "shell/InicializacaoZUVGO.h"
#include "shell/ServicosPrincipalQUVA.h"

#include "foundation/ui/Aplicacao.h"

#include <QApplication>

#if defined(ZUVGO_COM_GERACAO) && __has_include("generation/ui/GeraTorvim.h")
#include "foundation/core/ConfDb.h"
#include "foundation/core/DM.h"
#include "foundation/core/FornecedorSoftware.h"
#include "foundation/utils/Utils.h"
#include "generation/ui/GeraTorvim.h"
#define ZUVGO_TELA_GERACAO 1
#endif

#if defined(ZUVGO_COM_COLARE) && __has_include("court/client/windows/FrmColarePrincipal.h")
#include "court/client/windows/FrmColarePrincipal.h"
#define ZUVGO_TELA_COLARE 1
#endif

#if defined(ZUVGO_COM_LAYOUTS) && __has_include("court/layouts/windows/FrmErros.h")
#include "court/layouts/windows/FrmErros.h"
#define ZUVGO_JANELA_ERROS_COLARE 1
#endif

#if defined(ZUVGO_COM_REGISTROS) && __has_include("registers/ui/JanelasRegistros.h")
#include "registers/ui/JanelasRegistros.h"
#define ZUVGO_JANELAS_REGISTROS 1
#endif

#if defined(ZUVGO_COM_ANEXOS) && __has_include("registers/annex/ui/AnexosGO.h")
#include "registers/annex/ui/AnexosGO.h"
#define ZUVGO_TELA_ANEXOS 1
#endif

int main(int argc, char **argv) {
    // Qt's own dialogs (the file dialog's dates) write times in the system's locale, read once from
    // the environment: the program's is Brazilian. Numbers keep the C library's default.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_TIME", "pt_BR.UTF-8");
    TAplicacaoZUVGO app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV-GO"));

#ifdef ZUVGO_TELA_GERACAO
    // The generation screen, on the main data module's connections; its last choices are kept in
    // the suite's files folder.
    TRegistroJanelas::Padrao().Registrar(
        QStringLiteral("btnGerar"), TModoAbertura::MDI, [](QWidget *) -> QWidget * {
            TConfigGeraTorvim config;
            config.Conexao = &DM().Conexao;
            config.ConexaoTasmor = [] { return &DM().ConexaoTasmor; };
            config.PastaIni = RetornaCaminho(QStringLiteral("D"));
            config.EmDepuracao = TAppUtils::IsDebugging();
            config.NomeFornecedor = TFornecedorSoftware::Carregar().RazaoSocial;
            return new TFrmGeraTorvim(config);
        });
#endif

    // The chart-of-accounts rules: the start-up's rules object, the desktop check-list box as an
    // option panel of their filters, and the choice components their source complements load.
    TServicosPrincipalQUVA::SetFabricaPCASP(CriarRegrasPCASPInicio);
    RegistrarListaMarcavelPCASP();
    RegistrarComplementoFontePCASP();

#ifdef ZUVGO_TELA_COLARE
    // The court client: one window at a time, owned by the main window, with its own court session.
    TRegistroJanelas::Padrao().Registrar(
        QStringLiteral("SpeedButton4"), TModoAbertura::Modeless,
        [](QWidget *owner) -> QWidget * { return new TFrmColarePrincipal(owner); });
#endif

#ifdef ZUVGO_JANELA_ERROS_COLARE
    // The court's errors of a send layout's reply are shown in the court error window.
    TJanelaErrosQt::Registrar();
#endif

#ifdef ZUVGO_JANELAS_REGISTROS
    // The configuration screen and the journal-sequence correction.
    RegistrarJanelasRegistros(TRegistroJanelas::Padrao());
#endif

#ifdef ZUVGO_TELA_ANEXOS
    // The annex screen, an MDI child over the main data module's connection.
    TRegistroJanelas::Padrao().Registrar(QStringLiteral("BtnAcao"), TModoAbertura::MDI,
                                         [](QWidget *) -> QWidget * { return new TfrmAnxGO(); });
#endif

    TOpcoesInicio opcoes;
    opcoes.Captura = qEnvironmentVariable("ZUVGO_CAPTURA");
    TInicializacaoZUVGO inicio(std::move(opcoes));
    return inicio.Executar();
}
