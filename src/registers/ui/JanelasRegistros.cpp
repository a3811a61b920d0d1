#include "registers/ui/JanelasRegistros.h"

#include "chart_of_accounts/PcaspObj.h"
#include "foundation/core/DM.h"
#include "model/DMSessao.h"
#include "registers/ui/FrmConfig.h"
#include "registers/ui/FrmNumContabil.h"

void RegistrarJanelasRegistros(TRegistroJanelas &registro) {
    registro.Registrar(QStringLiteral("btnEntidades"), TModoAbertura::Modal, [](QWidget *) -> QWidget * {
        TDM &dm = DM();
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
            return s && s->UsuarioConectado() ? s->UsuarioConectado()->Nome() : DM().getQUVA_Login();
        };
        return new TFrmNumContabil(std::move(config));
    });
}
