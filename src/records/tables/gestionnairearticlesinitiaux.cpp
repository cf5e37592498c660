#include "records/tables/gestionnairearticlesinitiaux.h"

#include "foundation/text/format.h"

#include "records/tables/customxi.h"
#include "records/tables/hookxi.h"

namespace zv {

uint32_t TGestionnaireArticlesInitiaux::AjouterArticleInitial(TCustomXi& AXi, const void* AData) {
    const uint32_t numero = AXi.Ajouter(AData);
    if (numero == 0) {
        const THookXi* hook = AXi.HookRefus();
        throw EArticleInitialRefuse(Format(QStringLiteral("Article initial refusé par la table %s%s"),
                                           {AXi.ClassType().ClassName(),
                                            hook ? QString(QStringLiteral(" : ") + hook->ToString()) : QString()}));
    }
    return numero;
}

void AppliquerArticlesInitiaux(IGestionnaireArticlesInitiaux& AGestionnaire, const TCustomXi& AXi,
                               bool ASansArticlesParDefaut) {
    AGestionnaire.PreparerArticlesInitiaux(ASansArticlesParDefaut);
    AGestionnaire.CreerArticlesObligatoires(ASansArticlesParDefaut);
    if (!ASansArticlesParDefaut)
        AGestionnaire.CreerArticlesParDefaut(AXi.NbArticles());
}

} // namespace zv
