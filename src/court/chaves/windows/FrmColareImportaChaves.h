#pragma once
// "Importar chaves anteriores": one tab per group of records with the current and previous court
// keys, the marks of the rows to import, "Importar" and "Validar". Thin over TDMColareImportaChaves;
// listing, import and validation run on the wait animation's worker.
#include "court/chaves/DMColareImportaChaves.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <array>

// The grid cells of a key list: the tick picture of IMPORTAR, and the situation and the two ids in
// white on red for a row whose keys differ, on green for one whose keys agree.
class TDelegateImportaChaves : public TDelegateMarcaEnviar {
    Q_OBJECT
public:
    TDelegateImportaChaves(QTableView *grid, QStringList camposSituacao);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    static QColor CorIncorreta() { return QColor(200, 60, 60); }
    static QColor CorCorreta() { return QColor(0, 175, 105); }
    // The background of that cell, or none when it keeps the zebra look.
    std::optional<QColor> CorSituacao(const QModelIndex &index) const;

private:
    QTableView *m_grid;
    QStringList m_campos;
};

class TFrmColareImportaChaves : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmColareImportaChaves(QWidget *parent = nullptr, TImportaChavesOpcoes opcoes = {});
    ~TFrmColareImportaChaves() override;

    TDMColareImportaChaves *FDM = nullptr;

    QTabWidget *pgcImportaChaves;
    QTableView *grdLicitacaoFase1, *grdLicitacaoFase2, *grdDispensa, *grdContratoInicial, *grdContratoAditivo,
        *grdContratoRescisao;
    QPushButton *btnMarcarLicitacaoFase1, *btnMarcarLicitacaoFase2, *btnMarcarDispensa,
        *btnMarcarContratoInicial, *btnMarcarContratoAditivo, *btnMarcarContratoRescisao;
    QPushButton *btnDesmarcarLicitacaoFase1, *btnDesmarcarLicitacaoFase2, *btnDesmarcarDispensa,
        *btnDesmarcarContratoInicial, *btnDesmarcarContratoAditivo, *btnDesmarcarContratoRescisao;
    QCheckBox *chkLicitacaoFase1, *chkLicitacaoFase2, *chkDispensa, *chkContratoInicial, *chkContratoAditivo,
        *chkContratoRescisao;
    QPushButton *btnImportar, *btn_import, *btnFecharRescisao;
    QGroupBox *grpRegistros;
    QLabel *imgCheck, *imgUnCheck;
    QTimer tmrAfterShow;

    QTableView *Grade(TGrupoChaves g) const { return m_grades[size_t(g)]; }
    QCheckBox *Escolha(TGrupoChaves g) const { return m_escolhas[size_t(g)]; }
    // A listing, import or validation is running on the worker.
    bool Trabalhando() const;

    void tmrAfterShowTimer();
    void btnImportarClick();
    void btn_importClick();
    void btnFecharRescisaoClick() { close(); }
    // A click on a grid cell: the IMPORTAR column turns the row's mark.
    void GradeCellClick(TGrupoChaves g, const QModelIndex &index);

protected:
    void FormShow() override;

private:
    QWidget *NovaAba(TGrupoChaves g, const QString &titulo, const std::vector<TColunaGrade> &colunas,
                     const QStringList &camposSituacao);
    void HabilitarControles(bool on);
    void Listar();
    void ListarDeNovo();
    // Turns what the worker needs, read on this thread, into its work.
    using TPreparo = std::function<TProcExecutadaNaThread(const TTrabalhoChaves &)>;
    // The work on the worker under the wait text; then, on this thread, an error shown after
    // `prefixoErro`, and `depois`.
    void Executar(const QString &mensagem, const TPreparo &preparar, const QString &prefixoErro,
                  std::function<void()> depois);

    std::array<QTableView *, kGruposChaves> m_grades{};
    std::array<QCheckBox *, kGruposChaves> m_escolhas{};
    std::array<QPushButton *, kGruposChaves> m_marcar{}, m_desmarcar{};
    std::shared_ptr<IAguardeGIFKestrova> m_aguarde;
    bool m_anteriorEncontrado = false;
};
