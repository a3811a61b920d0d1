#pragma once
// The configuration data module: the datasets of the configuration screen (court codes of entities
// and units, responsible persons, carried commitments and their settlements, extra-budget sheets,
// revenue deductions, payroll commitments and payment orders, bank-account details, plan units and
// fund-link groups), the rules on what may be changed and when it is written, and the maintenance
// routines that carry data over from the previous exercise.
#include "foundation/db/FDConnection.h"
#include "foundation/db/FDQuery.h"

#include <QObject>
#include <functional>
#include <memory>

class TDM;
class TdmNewLog;

// The connections and the main data module's scratch query the data module works on.
struct TDMConfigConexoes {
    TFDConnection *Conexao = nullptr;       // the exercise's accounting database
    TFDConnection *ConexaoAnt = nullptr;    // the previous exercise's database
    TFDConnection *ConexaoTasmor = nullptr; // the payroll system's database
    TFDQuery *CdsAuxDM = nullptr;           // the main data module's scratch query (court-code checks)
};

class TDMConfig : public QObject {
    Q_OBJECT
public:
    // On the program's main data module.
    explicit TDMConfig(TDM &dm, QObject *parent = nullptr);
    explicit TDMConfig(const TDMConfigConexoes &conexoes, QObject *parent = nullptr);
    ~TDMConfig() override;

    // Editable sets (cached; the rules below decide when they are written).
    TFDQuery CdsUg;                // TABEMPRESA: EMPRESA, NOME, CODAUDESP, COD_UNID
    TFDQuery CdsUniExec;           // TABUNIDADE of the entity in parameter EMPRESA
    TFDQuery CdsResp;              // RESPONSAVEIS of parameter EMPRESA
    TFDQuery CdsListaEmpresa;      // read only
    TFDQuery CdsCliente;           // CADCLI
    TFDQuery CdsDed;               // RECORC_DEDUCOES
    TFDQuery CdsResto;             // carried commitments (DESPES)
    TFDQuery CdsLiq;               // their settlements (VIEWLIQ)
    TFDQuery CdsExtra;             // EXTRA with movement, outside 3237% and 3211%
    TFDQuery CdsExtraRepasse;      // EXTRA of 3237% with movement
    TFDQuery cdsBalanco;           // TABEMPRESA of TIPO 1
    TFDQuery cdsContaDetalhe;      // DESCON_DETALHE
    TFDQuery cdsColareFolhaEmp;    // payroll commitments (DESPES)
    TFDQuery cdsColareFolhaOrdpag; // their payment orders (ORDPAG)
    TFDQuery sqlVincodigo;         // VINGRUPO >= 500
    TFDQuery QPPA_CADUNIMEDIDA;    // PPA_CADUNIMEDIDA

    // Scratch objects of the routines.
    TFDQuery cdsAux;     // main connection
    TFDQuery cdsAux_ant; // previous exercise's database
    TFDQuery sqlScript;
    TFDQuery sqlAux;
    TFDQuery sqlAtualiza;
    TFDQuery sqlTasmor; // SELECT FIRST 1 * FROM RDB$DATABASE on the payroll connection

    // True when a test query opens on the payroll system's connection; never raises.
    bool temIntegracaoTasmor();

    // Maintenance routines.
    void Atualiza_Responsavel();
    // Raises after reactivating the commitment trigger when the write fails, so the caller does not
    // confirm an update that did not happen.
    void Atualiza_DESPES_RP();
    void Atualiza_VIEWLIQ_RP();
    void AjustaCPF_CNPJ_responsaveis();
    void AjustarCodigoResponsaveis();

    // The connected user's login written into the audit rows (default: the main data module's login).
    void SetLoginUsuario(std::function<QString()> fn) { m_login = std::move(fn); }
    // Payroll element list as quoted SQL ("'01', '03', ...").
    static QString FiltroElementosFolha();

    // Text shown for ENVIADO_TCE and the value stored for a shown text.
    static QString TextoEnviado(const QVariant &valor);
    static QVariant ValorEnviado(const QString &texto);

    // Texts of the datasets (exposed for the schema tests).
    static QString SqlUniExec();
    static QString SqlColareFolhaEmp();
    static QString SqlColareFolhaOrdpag();

private:
    void Configurar();
    void Preparar(TFDQuery &q, const char *nome, const QString &sql, const QString &tabela, TFDConnection *c);
    void RecusarInsercaoExclusao(TFDQuery &q);
    void RecusarEdicaoVazia(TFDQuery &q);
    void GravarAposPostProtegido(TFDQuery &q, const QString &tabelaLog = {});
    void GravarAposPost(TFDQuery &q);
    void ConciliarErros(TFDQuery &q);
    // Why the database refused the current row of `ds`, in Portuguese where it is known: a text too
    // long names its field (by its label) and the column's size; otherwise the database's message.
    static QString MotivoRecusa(TClientDataSet &ds, const QString &msg);
    void ValidarCodigoUg(TClientDataSet &ds);
    void ValidarCodigoUniExec(TClientDataSet &ds);
    // A court code already in use: warns with `texto`, restores the stored row and aborts.
    [[noreturn]] void RecusarCodigo(TClientDataSet &ds, const QString &texto);
    void TrocarEntidade();
    QString LoginUsuario() const;
    void Aviso(const QString &texto);
    TFDConnection &Ant();
    // The scratch sets of the maintenance routines: cdsAux_ant reads the previous exercise (sorted by
    // `indice` unless empty); cdsAux reads and writes `tabela` of this one, keyed by `chaves`.
    void AbrirAuxAnterior(const QString &sql, const QString &indice);
    void AbrirAuxGravavel(const QString &sql, const QString &tabela, const QStringList &chaves,
                          const QString &indice);

    TDMConfigConexoes m_con;
    std::unique_ptr<TFDQuery> m_cdsAuxProprio; // when no main data module's scratch query is given
    std::unique_ptr<TdmNewLog> m_log;
    std::function<QString()> m_login;
    int m_empresaUniExec = -1;
};
