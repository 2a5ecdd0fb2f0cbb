/*
 * Creates or finds the two host objects that the singleton managers attach to, and remembers each
 * in a static reference that the component's Awake fills. getNode therefore relies on Awake having
 * run by the time AddComponent returns.
 */
#include "framework/singletons/PersistentNode.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(PersistentNode);
REGISTER_COMPONENT(SceneSingletonNode);

Transform* PersistentNode::getNode() {
    if (!instance) {
        GameObject* host = GameObject::Create("PersistentNode");
        host->AddComponent<PersistentNode>();  // Awake stores the instance
    }
    return instance->transform();
}

void PersistentNode::Awake() {
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

Transform* SceneSingletonNode::getNode() {
    if (!instance) {
        GameObject* host = GameObject::Find("SceneSingletonNode");
        if (host) {
            // A host placed in the scene whose component was not created yet (or was removed).
            SceneSingletonNode* node = host->GetComponent<SceneSingletonNode>();
            // An existing component is stored by hand, because its own Awake may not have filled
            // the reference.
            instance = node ? node : host->AddComponent<SceneSingletonNode>();
        } else {
            GameObject::Create("SceneSingletonNode")->AddComponent<SceneSingletonNode>();
        }
    }
    return instance->transform();
}

void SceneSingletonNode::Awake() { instance = this; }
