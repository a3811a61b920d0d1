/*
 * Hands out searches that other layers supply: a factory function for the entity search and an
 * object for the search windows, both kept in globals under one mutex. Callers work on a copy
 * taken under the lock, and Entidade and Simples raise when nothing was installed.
 */
#include "foundation/core/Pesquisa.h"

#include "platform/Errors.h"

#include <QMutex>

namespace {

QMutex g_fabricaMutex;
TQUVAPesquisaFactory::TFabrica g_fabricaEntidade;
std::shared_ptr<IJanelasPesquisa> g_janelas;

} // namespace

std::shared_ptr<IPesquisa> TQUVAPesquisaFactory::Entidade() {
    TFabrica f;
    {
        // The lock ends with this block, before f() runs: a factory that called back into these
        // functions would otherwise deadlock on the non-recursive mutex.
        QMutexLocker lock(&g_fabricaMutex);
        f = g_fabricaEntidade;
    }
    if (!f)
        throw EZuvError(QStringLiteral("A pesquisa de entidades não está disponível."));
    return f();
}

void TQUVAPesquisaFactory::SetEntidadeFactory(TFabrica fabrica) {
    QMutexLocker lock(&g_fabricaMutex);
    g_fabricaEntidade = std::move(fabrica);
}

std::shared_ptr<IPesquisa> TPesquisaFactory::Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                                     const QString &campoNome, const QString &titulo) {
    const std::shared_ptr<IJanelasPesquisa> janelas = Janelas();
    if (!janelas)
        throw EZuvError(QStringLiteral("A janela de pesquisa não está disponível."));
    return janelas->Simples(dataSet, campoCodigo, campoNome, titulo);
}

void TPesquisaFactory::SetJanelas(std::shared_ptr<IJanelasPesquisa> janelas) {
    QMutexLocker lock(&g_fabricaMutex);
    g_janelas = std::move(janelas);
}

std::shared_ptr<IJanelasPesquisa> TPesquisaFactory::Janelas() {
    QMutexLocker lock(&g_fabricaMutex);
    return g_janelas;
}
