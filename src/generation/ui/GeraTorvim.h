#pragma once
// The generation screen: type, month, entity, folder and files; runs the exercise's generator and
// shows each file as it is written, the progress, the error count and the error log.
#include "generation/core/ContextoGeracao.h"
#include "generation/core/IDmGeracao.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFDConnection;
class TDataSetTableModel;

struct TConfigGeraTorvim {
    TFDConnection *Conexao = nullptr;               // accounting database of the exercise
    std::function<TFDConnection *()> ConexaoTasmor; // payroll database (optional)
    QString PastaIni;                               // folder of "ZUVGOPARAMS.ini" (suite's files folder)
    bool EmDepuracao = false;
    QString NomeFornecedor;
    // The generator of an exercise; null uses TDmGeracaoFactory.
    std::function<std::shared_ptr<IDmGeracao>(int exercicio, QObject *owner, const TContextoGeracao &)>
        CriaGerador;
    // The folder picker; null uses the system's dialog.
    std::function<QString(const QString &atual)> EscolhePasta;
};

class TFrmGeraTorvim : public QWidget, public IProgressoGeracao {
    Q_OBJECT
public:
    explicit TFrmGeraTorvim(const TConfigGeraTorvim &config, QWidget *parent = nullptr);
    ~TFrmGeraTorvim() override;

    // ---- handlers
    void FormShow();
    void ComboTipoChange();
    void ckallClick();
    void BtnOkClick();
    void BtnCancelClick();
    void btnImprimirClick();
    void RzPageControl1Change();
    void SpeedButton1Click();
    void CarregaListaArquivos();
    void SalvaUltimaGeracao();

    // ---- IProgressoGeracao
    void LimparArquivos() override;
    void DefinirTotalArquivos(int total) override;
    void IniciarArquivo(const QString &nome) override;
    void DefinirTotalRegistros(int total) override;
    void AvancarRegistro() override;
    void ConcluirArquivo(const QString &linhas, const QString &data, const QString &tamanho,
                         const QString &status, int icone) override;
    void AtualizarErros(const QString &texto) override;
    void MostrarLogErros() override;

    // The file list's state icon of a row (for tests and the legend).
    static int IconeDaLinha(const QTreeWidgetItem *item);
    QString ArquivoIni() const;
    IDmGeracao *Gerador() const { return _DmGeracao.get(); }

    // ---- fields
    QString TipoArq, Entidade, Consolidado, PathTxt;

    // ---- controls
    QTabWidget *RzPageControl1;
    QComboBox *ComboTipo, *ComboMes, *comboEntidade;
    QLineEdit *EdCaminho;
    QToolButton *SpeedButton1;
    QCheckBox *chkIgnorarMovContabil, *CKZIP, *ckall;
    QTreeWidget *lstArqs;
    QLabel *LabContaErros, *LabArqATU, *LabRegAtu;
    QProgressBar *ProgTotal, *ProgParcial;
    QPushButton *BtnOk, *BtnCancel, *BtnSair, *btnImprimir;
    QTableView *DBGrid1;
    QPlainTextEdit *DBMemo1, *DBMemo2;
    QListWidget *CheckTXT;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Esc that no control of the screen took ("Sair (Esc)"): an open drop-down takes its own Esc.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Monta();
    void Mensagem(const QString &texto);
    void HabilitaMes();
    void LigaLog();
    void ConfiguraGradeLog(TDataSetTableModel *m);
    void MostraFalha(const QString &mensagem);
    void AtualizaMemos();
    void MarcaNaoGravados();
    int Exercicio() const;
    QStringList ArquivosDoTipo() const;

    TConfigGeraTorvim m_cfg;
    std::shared_ptr<IDmGeracao> _DmGeracao;
    QTreeWidgetItem *m_itemAtual = nullptr;
    bool m_mostrado = false;
    bool m_executando = false;
    bool m_cancelado = false; // "Cancelar" was pressed during the run
    bool m_concluido = false; // the run reached its end
    bool m_fecharAoTerminar = false; // closing was asked and accepted during the run
    int m_tipoAnterior = -1;
    QElapsedTimer m_relogioEventos;
    static constexpr qint64 kIntervaloEventosMs = 100;
};
