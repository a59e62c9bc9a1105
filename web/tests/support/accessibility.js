// Chromium's accessibility tree of a page, as a screen reader gets it (CDP Accessibility).
export async function readAccessibilityTree(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  await session.detach();
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => {
      const property = (name) => node.properties?.find((p) => p.name === name)?.value.value;
      return {
        role: node.role?.value,
        name: node.name?.value ?? "",
        description: node.description?.value ?? "",
        live: property("live"),
        checked: property("checked"),
      };
    });
}

// The nodes of a role, optionally with a name.
export const nodesOf = (tree, role, name) =>
  tree.filter((node) => node.role === role && (name === undefined || node.name === name));
