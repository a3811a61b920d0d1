#pragma once
// The program's start-up: the start-up data modules in their order, then the main window, then the
// message loop. No database is touched before the main window exists. A fatal failure on the way
// shows its message once and ends with a non-zero exit code.
#include "foundation/core/Dialogs.h"
#include "shell/DataModulosInicio.h"
#include "shell/FrmPrincipalTORVIMGO.h"

#include <functional>
#include <memory>

struct TOpcoesInicio {
    TRegistroJanelas *Registro = nullptr; // null: TRegistroJanelas::Padrao()
    TConfiguracaoHandoff Handoff = TConfiguracaoHandoff::Carregar();
    TCanalLocal::TLeitorUidPar LeitorUidPar;
    // Called with the exit code when the program must end early (after the default action, which
    // leaves the message loop); tests observe it here.
    std::function<void(int codigo)> AoEncerrar;
    // When set, the main window is saved to this PNG file once shown, and the program ends.
    QString Captura;
    // The dialog service the program shows its messages through, installed first thing at start-up
    // (the message boxes; a test gives its recording service here).
    std::shared_ptr<IDialogService> Dialogos = NovoServicoDialogosJanela();

    static std::shared_ptr<IDialogService> NovoServicoDialogosJanela();
};

class QWidget;
// Writes "inicio <marca> <ms since the epoch>" to the error output when the window is first exposed
// on the screen (the start-up benchmark's end instant).
void MarcaPrimeiraExposicao(QWidget *janela, const char *marca);

class TInicializacaoZUVGO {
public:
    explicit TInicializacaoZUVGO(TOpcoesInicio opcoes = {});
    ~TInicializacaoZUVGO();

    // Creates the data modules and the main window and shows it. False when the start-up ended the
    // program (see CodigoSaida).
    bool Iniciar();
    // Iniciar, then the message loop; the program's exit code.
    int Executar();

    bool Encerrado() const { return m_encerrado; }
    int CodigoSaida() const { return m_codigo; }
    TFrmPrincipalTORVIMGO *Principal() const { return m_principal.get(); }
    TDataModulosInicio &Modulos() { return m_modulos; }

private:
    void Encerrar(int codigo);
    void RegistrarModulosBase();
    void Capturar();
    void LigarAnalytics();

    TOpcoesInicio m_opcoes;
    TDataModulosInicio m_modulos;
    std::unique_ptr<TFrmPrincipalTORVIMGO> m_principal;
    std::shared_ptr<IDialogService> m_dialogosAnteriores;
    bool m_dialogosInstalados = false;
    bool m_interposerInstalado = false;
    bool m_encerrado = false;
    bool m_emLaco = false;
    int m_codigo = 0;
};
