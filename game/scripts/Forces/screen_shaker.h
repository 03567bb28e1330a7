#pragma once
// A damped spring on its object's x and y: every physics step the velocity loses
// position x Elasticity + velocity x Drag, and the object goes to the new position. The spring
// rests at the world origin (x = 0, y = 0), not where the object started; z stays as it was.
// ScreenShakerNotifier kicks it whenever its own object is hit, so that impacts shake whatever
// the shaker carries (the camera, and the walls under it).

#include "QV.Core/Views/qv_view.h"
#include "engine/core/vector.h"
#include "engine/physics/contact_2d.h"
#include "engine/scene/object.h"

namespace MX::Scripts::Forces {

class ScreenShaker : public QV::Core::QVView {
public:
    float Drag = 0.5f;
    float Elasticity = 1.0f;

    // Adds power's x and y to the spring's velocity; z is ignored.
    void Shake(engine::Vector3 power);
    engine::Vector3 Velocity() const { return velocity; }

protected:
    void Init() override;
    void OnFixedUpdate() override;

private:
    engine::Vector3 position;
    engine::Vector3 velocity;
};

class ScreenShakerNotifier : public QV::Core::QVView, public engine::ContactListener2D {
public:
    void OnCollisionEnter2D(const engine::Contact2D& collision) override;

protected:
    void Init() override;

private:
    // The first shaker of the loaded scenes.
    engine::Ref<ScreenShaker> shaker;
};

}  // namespace MX::Scripts::Forces
