#include "court/anexos/windows/MenuAnexos.h"

#include "court/anexos/windows/FrmAnexos.h"

void MontarMenuAnexos(QMenuBar *barra, QMenu *configuracoes, QWidget *janela,
                      std::function<TContextoAnexos()> contexto) {
    auto *anexar = new QMenu(QStringLiteral("Anexar documentos"), barra);
    anexar->setObjectName(QStringLiteral("mnuAnexarDocumentos"));
    barra->insertMenu(configuracoes->menuAction(), anexar);
    anexar->addAction(QStringLiteral("Empenhos / Pedidos"), janela, [janela, contexto] {
        const TContextoAnexos ctx = contexto();
        // Orders carry the contracts from the exercise 2023 on.
        if (ctx.Exercicio > 2022) {
            TFrmAnexaPedido w(ctx, janela);
            w.ShowModal();
        } else {
            TFrmAnexaEmpenho w(ctx, janela);
            w.ShowModal();
        }
    });
    anexar->addAction(QStringLiteral("PDF De Homologação"), janela, [janela, contexto] {
        TFrmAnexarPDFHomologacao w(contexto(), janela);
        w.ShowModal();
    });
    configuracoes->addAction(QStringLiteral("Correlacionar unidades de medida"), janela, [janela, contexto] {
        // One window per court main window, freed with it: it works on that window's connection and
        // client record.
        auto *unidades = janela->findChild<TFrmCorrelacionaUniMedida *>();
        if (!unidades)
            unidades = new TFrmCorrelacionaUniMedida(contexto(), janela);
        unidades->ShowModal();
    });
    configuracoes->addAction(QStringLiteral("Tipos de documento"), janela, [janela, contexto] {
        // One window per court main window, freed with it.
        auto *tipos = janela->findChild<TFrmTiposDocumento *>();
        if (!tipos)
            tipos = new TFrmTiposDocumento(contexto(), janela);
        tipos->ShowModal();
    });
}
