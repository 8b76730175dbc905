// Templates of the forest's decorations: dead trees that grow and come into leaf, living
// trees with blossoms that open, rocks, and the boulders that block board cells. Each template cycles through a few shapes, so
// copies differ while every scene load sees the same sequence.
//
//   ForestKit kit;                     // fresh templates; the meshes are built once per process
//   GameObject& t = scene.Instantiate(kit.deadTree, &node, {4.5f, 0, 1.5f}, engine::Yaw(90));
//   t.GetComponent<Tree>()->Growing();                    // leaves start hidden
//
// Layout of a copy: the root carries the Tree (trees only) and stands at the cell's centre;
// its child "Model" carries the mesh, a GroundRise and the leaves (children with TreeLeaf and
// a leaf mesh, inactive). The mesh's mass sits near the +x/+z corner, so a quarter turn of the
// root chooses which corner of the cell it takes.
#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/object_template.h"
#include "engine/view/mesh.h"

struct ForestKit {
  static constexpr int VARIANTS = 4;

  ForestKit();

  engine::Template deadTree;
  engine::Template livingTree;
  engine::Template rock;
  // Stands on the board's ground when its root is at a cell centre at y = 0.
  engine::Template boulder;

 private:
  struct Shape {
    engine::MeshPtr mesh;
    std::vector<glm::vec3> leafSpots;
    std::vector<engine::MeshPtr> leafMeshes;
  };
  struct Shapes {
    std::vector<Shape> dead, living, rocks, boulders;
  };
  static const Shapes& AllShapes();
  static engine::Template Cycle(const char* name, const std::vector<Shape>& shapes, bool isTree, float ground = 0);
};
