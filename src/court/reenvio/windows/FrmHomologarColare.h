#pragma once
// "Homologação de Envios": one tab per layout lists the sends that the court still reports as
// awaiting homologation, ticks them, opens a send's receipt or homologation PDF in the browser and
// homologates the ticked rows; a second tab shows the error log of the latest run.
#include "court/client/session/ColareRotas.h"
#include "court/reenvio/DMHomologarColare.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/AbaLayoutColare.h"
#include "court/transmissao/windows/FrmOperacaoColare.h"

#include <QButtonGroup>
#include <QTabWidget>
#include <functional>
#include <vector>

class TDMColarePrincipal;
class QPlainTextEdit;

class TFrmHomologarColare : public TFrmOperacaoColare {
    Q_OBJECT
public:
    struct TAba {
        TMembroColare Membro;
        TAbaLayoutColare *Pagina = nullptr;
    };

    explicit TFrmHomologarColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                 TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TFrmHomologarColare() override;

    TDMHomologarColare *DM() const { return FDM; }
    TAba *Aba(TMembroColare m);

    // Seams: the exercise (MEXER of the client record) and the user's certificate.
    std::function<int()> Exercicio;
    std::function<TCertificadoHomologacao()> Certificado;

    QTabWidget *pgcHomologacao, *pgcLayouts;
    QWidget *tbsHomologarEnvios, *tbsLogErros;
    QButtonGroup *rgpTipoLayoutRetificacao = nullptr;

    void Listar(TAba &aba);
    void Filtrar(TAba &aba);
    void Homologar(TAba &aba);
    // The receipt (false) or homologation PDF (true) of the current row.
    void Visualizar(TAba &aba, bool pdf);
    bool ConfirmarHomologacao();

protected:
    void FormShow() override;

private:
    TAba *NovaAba(TMembroColare m, const QString &titulo, TOpcoesAbaLayout opcoes);
    TMembroColare MembroDe(const TAba &aba) const;
    TClientDataSet *Lista(const TAba &aba) const;
    void VincularDataSources();

    TDMHomologarColare *FDM = nullptr;
    std::vector<std::unique_ptr<TAba>> m_abas;
};
