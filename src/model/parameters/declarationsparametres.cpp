#include "model/parameters/declarationsparametres.h"

#include "model/parameters/netparametresbase.h"
#include "model/parameters/netparametresconfiguration.h"
#include "model/parameters/netparametresgrille.h"
#include "model/parameters/netparametresimportexport.h"
#include "model/parameters/netparametresplacement.h"
#include "model/parameters/netparametressauvegarde.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"

#include <vector>

namespace zv {

namespace declarationsparametres {

template <class TNet, class T>
std::unique_ptr<TNetParametresBaseZV> FabriqueNetParametres(TNetBaseTrans* ABase, TParametresBaseZV* AParametres) {
    if (!AParametres || !AParametres->InheritsFrom(T::Classe()))
        return nullptr;
    return std::make_unique<TNet>(ABase, static_cast<T*>(AParametres));
}

template <class TNet, class T>
TDeclarationParametres Declaration(const char* ATag) {
    return {QString::fromLatin1(ATag), &T::Classe(), FabriqueNetParametres<TNet, T>};
}

} // namespace declarationsparametres

std::span<const TDeclarationParametres> DeclarationsParametresBase() {
    using namespace declarationsparametres;
    static const std::vector<TDeclarationParametres> declarations{
        Declaration<TNetParametresArchivage, TParametresArchivage>("PRMARCHV"),
        Declaration<TNetParametresConfiguration, TParametresConfiguration>("CFG"),
        Declaration<TNetParametresExportICAL, TParametresExportICAL>("PRMEXPICAL"),
        Declaration<TNetParametresExportTirosco, TParametresExportTirosco>("PRMEXPTIROSCO"),
        Declaration<TNetParametresExportSQL, TParametresExportSQL>("PRMEXPSQL"),
        Declaration<TNetParametresExportTexte, TParametresExportTexte>("PRMEXPTXT"),
        Declaration<TNetParametresImportSQL, TParametresImportSQL>("PRMIMPSQL"),
        Declaration<TNetParametresImportTexte, TParametresImportTexte>("PRMIMPTXT"),
        Declaration<TNetParametresIndispoParDefaut, TParametresIndispoParDefaut>("INDISPO"),
        Declaration<TNetParametresModificationTraduction, TParametresModificationTraduction>("ModifTraduction"),
        Declaration<TNetParametresNotation, TParametresNotation>("Notation"),
        Declaration<TNetParametresProprietes, TParametresProprietes>("PROPRIETES"),
        Declaration<TNetParametresSauvegarde, TParametresSauvegarde>("PRMSAUV"),
        Declaration<TNetParametresSauvegardeMonoposte, TParametresSauvegardeMonoposte>("PRMSAUVMONO"),
        Declaration<TNetParametresStatutProfesseur, TParametresStatutProfesseur>("STPR"),
        Declaration<TNetParametresTemps, TParametresTemps>("TPS"),
        Declaration<TNetParametresLibelleHeure, TParametresLibelleHeure>("LIBH"),
        Declaration<TNetParametresDemiPension, TParametresDemiPension>("DP"),
        Declaration<TNetParametresLibelleSequence, TParametresLibelleSequence>("LIBS"),
        Declaration<TNetParametresSite, TParametresSite>("SIT"),
    };
    return declarations;
}

const TDeclarationParametres* DeclarationParametresDeTag(const QString& ATag) {
    for (const TDeclarationParametres& declaration : DeclarationsParametresBase())
        if (declaration.FTag == ATag)
            return &declaration;
    return nullptr;
}

} // namespace zv
