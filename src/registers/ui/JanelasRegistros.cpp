/*
 * Registers, under the name of the control that opens it, a factory for each register window.
 * Nothing is built at registration: a factory runs when its window is asked for, and ignores the
 * parent it is given.
 */
#include "registers/ui/JanelasRegistros.h"

#include "chart_of_accounts/PcaspObj.h"
#include "foundation/core/DM.h"
#include "model/DMSessao.h"
#include "registers/ui/FrmConfig.h"
#include "registers/ui/FrmNumContabil.h"
#include "registers/ui/FrmRegistros.h"

void RegistrarJanelasRegistros(TRegistroJanelas &registro) {
    registro.Registrar(QStringLiteral("btnEntidades"), TModoAbertura::Modal, [](QWidget *) -> QWidget * {
        TDM &dm = DM();
        // The window gets pointers to connections and a dataset that belong to the shared data
        // module, so that module must outlive it. The login is read when the callback runs.
        return new TFrmConfig(TDMConfigConexoes{&dm.Conexao, &dm.ConexaoAnt, &dm.ConexaoTasmor, &dm.CdsAux},
                              [] { return DM().getQUVA_Login(); });
    });
    registro.Registrar(QStringLiteral("SpeedButton1"), TModoAbertura::Modal, [](QWidget *) -> QWidget * {
        TConfigNumContabil config;
        config.Conexao = &DM().Conexao;
        config.ExisteMovimento = [](const QString &mes, const QString &ug) {
            return PcaspObj::getInstance()->ExisteMovimentoMes(quint8(mes.toInt()), ug);
        };
        config.NomeUsuario = [] {
            TDMSessao *s = TDMSessao::Instancia();
            // Without a session or a connected user, the login name stands in for the user's name.
            return s && s->UsuarioConectado() ? s->UsuarioConectado()->Nome() : DM().getQUVA_Login();
        };
        // The configuration is moved because its callbacks are needed only by the new window.
        return new TFrmNumContabil(std::move(config));
    });
    registro.Registrar(QStringLiteral("btn_apc"), TModoAbertura::Modal,
                       [](QWidget *) -> QWidget * { return new Tfrmapc(); });
    registro.Registrar(QStringLiteral("BtnDivida"), TModoAbertura::Modal,
                       [](QWidget *) -> QWidget * { return new TFrmDIC(); });
    // The debt movements open from the main window's pop-up menu item "Movimentação da Dívida".
    registro.Registrar(QStringLiteral("MovimentacaodaDivida1"), TModoAbertura::Modal,
                       [](QWidget *) -> QWidget * { return new TFrmDicDetalhe(); });
    registro.Registrar(QStringLiteral("SpeedButton2"), TModoAbertura::Modal,
                       [](QWidget *) -> QWidget * { return new TFrmDCL(); });
}
