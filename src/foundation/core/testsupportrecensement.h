#pragma once
// The check that a layer's registration function declares every class the registry must create by
// name (header only, for the layers' test executables). The list of classes is not written by hand:
// the build reads it from the sources of the layer (cmake/checks/recensement.cmake, through
// zv_verifier_recensement), so a class added and not registered fails the layer's test.

#include "foundation/core/metainfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace zv::test {

// A class of a family created by name, as the sources declare it.
struct TClasseRecensee {
    const char* FNom;
    const char* FFichier;
    int FLigne;
    const TClasse* FClasse;  // none when the class cannot be named from outside its file
    bool FAbstraite;
    const char* FDefaut;     // why the class cannot be checked, or none
};

#define ZV_CLASSE_RECENSEE(T, AFichier, ALigne) \
    ::zv::test::TClasseRecensee { T::Classe().FNom, AFichier, ALigne, &T::Classe(), std::is_abstract_v<T>, nullptr }

// The classes of the layer, written by the build.
std::vector<TClasseRecensee> ClassesCreeesParNom();

// Runs AInitialiser on a fresh registry (nothing that a write or an earlier test declared is left)
// and checks that each concrete class of AClasses is then found by its name in upper case, as a
// reader looks it up, and that its instantiator creates an instance of that very class.
inline void VerifierRecensement(void (*AInitialiser)(), const std::vector<TClasseRecensee>& AClasses) {
    TSingletonMetaInfo::Finaliser();
    AInitialiser();
    for (const TClasseRecensee& classe : AClasses) {
        if (classe.FDefaut) {
            ADD_FAILURE_AT(classe.FFichier, classe.FLigne) << classe.FNom << ": " << classe.FDefaut;
            continue;
        }
        if (classe.FAbstraite)
            continue;
        const QString nom = QString::fromLatin1(classe.FNom).toUpper();
        Ref<IInstanciateur> instanciateur;
        Ref<IMetaInfoClasse> metaInfo;
        {
            TVerrouMetaInfo verrou;
            metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom).As<IMetaInfoClasse>();
            if (metaInfo && metaInfo->GetClasse() == classe.FClasse)
                instanciateur = metaInfo.As<IInstanciateur>();
        }
        if (!instanciateur) {
            ADD_FAILURE_AT(classe.FFichier, classe.FLigne)
                << classe.FNom << " is not created by the name " << nom.toStdString()
                << " after the layer's registration: add DeclarerMetaInfoClasse(" << classe.FNom
                << "::Classe()) to its registration function";
            continue;
        }
        const std::unique_ptr<TObject> instance(instanciateur->Instancier());
        if (!instance || &instance->ClassType() != classe.FClasse)
            ADD_FAILURE_AT(classe.FFichier, classe.FLigne)
                << "the instantiator registered for " << classe.FNom << " creates "
                << (instance ? instance->ClassName().toStdString() : std::string("nothing"));
    }
}

// True when AClasses holds AClasse: a test asks it of a class it knows, so that a reading of the
// sources that finds nothing cannot pass for a layer where everything is registered.
inline bool ContientClasse(const std::vector<TClasseRecensee>& AClasses, const TClasse& AClasse) {
    for (const TClasseRecensee& classe : AClasses)
        if (classe.FClasse == &AClasse)
            return true;
    return false;
}

} // namespace zv::test
